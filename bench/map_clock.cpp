// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// map_clock PROGRAM [ARGUMENTS...]: starts PROGRAM on the X server of
// $DISPLAY and prints the milliseconds from its start until a top-level
// window is first mapped, then stops it. Meant for an X server of its own
// (Xvfb), where no other program maps a window.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

namespace {

double nowMs() {
  struct timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return double(t.tv_sec) * 1000.0 + double(t.tv_nsec) / 1e6;
}

}  // namespace

int main(int argc, char *argv[]) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s PROGRAM [ARGUMENTS...]\n", argv[0]);
    return 2;
  }
  xcb_connection_t *x = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(x)) {
    std::fprintf(stderr, "no X server\n");
    return 1;
  }
  xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
  const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  xcb_change_window_attributes(x, root, XCB_CW_EVENT_MASK, &mask);
  xcb_flush(x);
  const double start = nowMs();
  const pid_t child = fork();
  if (child == 0) {
    execvp(argv[1], argv + 1);
    _exit(127);
  }
  int status = 1;
  xcb_generic_event_t *event;
  while ((event = xcb_wait_for_event(x)) != nullptr) {
    const int type = event->response_type & ~0x80;
    const bool mapped = type == XCB_MAP_NOTIFY && !reinterpret_cast<xcb_map_notify_event_t *>(event)->override_redirect;
    std::free(event);
    if (mapped) {
      std::printf("ms: %.1f\n", nowMs() - start);
      status = 0;
      break;
    }
  }
  kill(child, SIGTERM);
  waitpid(child, NULL, 0);
  xcb_disconnect(x);
  return status;
}
