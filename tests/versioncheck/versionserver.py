#!/usr/bin/env python3
"""A small HTTP server on 127.0.0.1 for the version-check tests.

Prints "PORT <number>" once it listens on a free port, then serves until it is terminated.
Every request is appended to the log file as one JSON line: path, request line and headers.

Paths:
  /file/<name>            200 with the bytes of <data>/<name>
  /software/version.txt   200 with <data>/version-newer.txt (the built-in address)
  /status/<code>          that status with the standard reason text
  /raw-status/<code>[/<hex>]  that status with the reason text given as hexadecimal bytes
                          (none: a status line without a reason text)
  /status-big/<code>      that status with the standard reason text and a 2 MiB error page
  /slow/<ms>/<name>       waits <ms> milliseconds, then like /file/<name>
  /spoil/<name>?dir=<folder>  turns every "XYZ..." file in <folder> (the client's temporary
                          folder) into a folder of that name, then like /file/<name>
  /hang                   accepts the request and never answers
  /drip                   sends the headers, then one byte every 100 ms without end
  /big                    200 announcing and sending 2 MiB
  /big-unannounced        200 sending 2 MiB without a length, ended by closing
"""
import argparse
import http.server
import json
import os
import socketserver
import sys
import threading
import time
import urllib.parse

BIG_SIZE = 2 * 1024 * 1024


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"
    data_folder = "."
    log_file = None
    log_lock = threading.Lock()

    def log_message(self, format, *args):  # noqa: A002 - the base class's signature
        pass

    def record(self):
        entry = {"path": self.path, "requestline": self.requestline,
                 "headers": {name: value for name, value in self.headers.items()}}
        with self.log_lock:
            with open(self.log_file, "a", encoding="utf-8") as log:
                log.write(json.dumps(entry) + "\n")

    def send_bytes(self, status, body, content_type="text/plain"):
        self.send_response(status)
        self.send_header("Content-Type", content_type)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        try:
            self.wfile.write(body)
        except OSError:
            pass  # the client gave up, as it should for a body that is too large

    def send_file(self, name):
        path = os.path.join(self.data_folder, os.path.basename(name))
        try:
            with open(path, "rb") as source:
                body = source.read()
        except OSError:
            self.send_bytes(404, b"missing test file")
            return
        content_type = "text/html" if name.endswith(".html") else "text/plain"
        self.send_bytes(200, body, content_type)

    def do_GET(self):  # noqa: N802 - the base class's name
        self.record()
        # A query only tells requests apart in the log.
        path = self.path.split("?")[0]
        parts = path.split("/")
        if path.startswith("/file/"):
            self.send_file(path[len("/file/"):])
        elif path == "/software/version.txt":
            self.send_file("version-newer.txt")
        elif path.startswith("/status/"):
            self.send_bytes(int(parts[2]), b"<html><body>error page</body></html>", "text/html")
        elif path.startswith("/raw-status/"):
            # Written byte by byte: a reason text in any encoding, or none at all.
            reason = bytes.fromhex(parts[3]) if len(parts) > 3 else b""
            body = b"error page"
            self.wfile.write(b"HTTP/1.1 %d %s\r\nContent-Type: text/plain\r\nContent-Length: %d\r\n\r\n"
                             % (int(parts[2]), reason, len(body)) + body)
        elif path.startswith("/status-big/"):
            self.send_bytes(int(parts[2]), b"x" * BIG_SIZE, "text/html")
        elif path.startswith("/spoil/"):
            # The client's temporary file then cannot be written.
            folder = urllib.parse.parse_qs(urllib.parse.urlsplit(self.path).query)["dir"][0]
            for name in os.listdir(folder):
                if name.startswith("XYZ"):
                    os.remove(os.path.join(folder, name))
                    os.mkdir(os.path.join(folder, name))
            self.send_file(parts[2])
        elif path.startswith("/slow/"):
            time.sleep(int(parts[2]) / 1000.0)
            self.send_file(parts[3])
        elif path == "/hang":
            time.sleep(3600)
        elif path == "/drip":
            self.send_response(200)
            self.send_header("Content-Type", "text/plain")
            self.send_header("Content-Length", "100000")
            self.end_headers()
            try:
                while True:
                    self.wfile.write(b"x")
                    self.wfile.flush()
                    time.sleep(0.1)
            except OSError:
                pass
        elif path == "/big":
            self.send_bytes(200, b"x" * BIG_SIZE)
        elif path == "/big-unannounced":
            self.send_response(200)
            self.send_header("Content-Type", "text/plain")
            self.send_header("Connection", "close")
            self.end_headers()
            self.close_connection = True
            try:
                self.wfile.write(b"[pavonet]\r\nVersion=9\r\n" + b"x" * BIG_SIZE)
            except OSError:
                pass
        else:
            self.send_bytes(404, b"unknown path")


class Server(socketserver.ThreadingMixIn, http.server.HTTPServer):
    daemon_threads = True
    allow_reuse_address = True


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--data", required=True)
    parser.add_argument("--log", required=True)
    arguments = parser.parse_args()
    Handler.data_folder = arguments.data
    Handler.log_file = arguments.log
    server = Server(("127.0.0.1", 0), Handler)
    print("PORT", server.server_address[1], flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    return 0


if __name__ == "__main__":
    sys.exit(main())
