#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
# SPDX-License-Identifier: GPL-3.0-or-later
"""hostile_dav.py MODE PORT_FILE: a WebDAV server that lies, for the bench's
hand-in figures. It listens on 127.0.0.1 alone, on a free port it writes
into PORT_FILE, and answers every request, once its head and body are in,
as MODE says:
  good          HEAD 404, PUT 201: the floor
  endless-head  a status line, then header lines without end
  endless-body  HEAD 404; PUT 201 with a body without end
  trickle       a status line, then one byte a second, without end
It runs until it is killed; a client that goes away ends its connection."""
import socket
import sys
import threading
import time

FILLER = b"X-Filler: " + b"x" * 1000 + b"\r\n"


def read_request(connection):
    seen = b""
    while b"\r\n\r\n" not in seen:
        piece = connection.recv(65536)
        if not piece:
            return None
        seen += piece
    head, _, body = seen.partition(b"\r\n\r\n")
    length = 0
    for line in head.split(b"\r\n")[1:]:
        name, _, value = line.partition(b":")
        if name.strip().lower() == b"content-length":
            length = int(value.strip())
    while len(body) < length:
        piece = connection.recv(65536)
        if not piece:
            return None
        body += piece
    return head.split(b" ", 1)[0]


def answer(connection, mode):
    method = read_request(connection)
    if method is None:
        return
    if mode == "good" or (mode == "endless-body" and method == b"HEAD"):
        status = b"404 Not Found" if method == b"HEAD" else b"201 Created"
        connection.sendall(b"HTTP/1.1 " + status + b"\r\nContent-Length: 0\r\n\r\n")
        return
    if mode == "endless-head":
        connection.sendall(b"HTTP/1.1 201 Created\r\n")
        while True:
            connection.sendall(FILLER * 64)
    if mode == "endless-body":
        connection.sendall(b"HTTP/1.1 201 Created\r\n\r\n")
        while True:
            connection.sendall(b"x" * 65536)
    connection.sendall(b"HTTP/1.1 201 Created\r\n")
    while True:
        time.sleep(1)
        connection.sendall(b"X")


def serve(connection, mode):
    with connection:
        try:
            answer(connection, mode)
        except OSError:
            pass


def main():
    mode, port_file = sys.argv[1], sys.argv[2]
    if mode not in ("good", "endless-head", "endless-body", "trickle"):
        sys.exit(__doc__)
    listener = socket.socket()
    listener.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
    listener.bind(("127.0.0.1", 0))
    listener.listen(16)
    with open(port_file, "w") as out:
        out.write(str(listener.getsockname()[1]))
    while True:
        connection, _ = listener.accept()
        threading.Thread(target=serve, args=(connection, mode), daemon=True).start()


if __name__ == "__main__":
    main()
