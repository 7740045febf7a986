<?php
// SPDX-FileCopyrightText: 2026 Zorva contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// SabreDAV, the WebDAV library behind many school clouds, as the teacher's
// folder for the hand-in tests: the router script of PHP's built-in server,
// started by dav_server.sh as
//   ZORVA_DAV_FOLDER=ROOT/dav php -S 127.0.0.1:PORT sabredav.php
// It serves ROOT/dav at /dav/ to anyone (PUT, GET, HEAD, PROPFIND, MKCOL)
// and nothing else. Debian's php-sabre-dav puts the library and its
// autoloader under /usr/share/php, on PHP's include path.

require_once 'Sabre/autoload.php';

$folder = getenv('ZORVA_DAV_FOLDER');
if ($folder === false || !is_dir($folder)) {
    http_response_code(500);
    error_log('sabredav.php: ZORVA_DAV_FOLDER names no folder');
    return true;
}

$path = parse_url($_SERVER['REQUEST_URI'], PHP_URL_PATH);
if ($path !== '/dav' && strncmp($path, '/dav/', 5) !== 0) {
    http_response_code(404);
    return true;
}

$server = new Sabre\DAV\Server(new Sabre\DAV\FS\Directory($folder));
$server->setBaseUri('/dav/');
$server->exec();
return true;
