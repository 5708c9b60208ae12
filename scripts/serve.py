#!/usr/bin/env python3
"""serve.py [--check] PORT [FOLDER] : serves FOLDER over HTTP on
127.0.0.1:PORT until Ctrl-C; with --check, only tells whether the port can
be served on. A port that is taken (or closed to this user) ends with one
line that says so and names a free port to choose instead, and status 1.
For ./scripts/run.sh web.
"""
import errno
import functools
import http.server
import socket
import sys

HOST = "127.0.0.1"


def free_port_after(port):
    """The first port above `port` that nothing listens on, or None."""
    for candidate in range(port + 1, min(port + 100, 65535) + 1):
        with socket.socket() as probe:
            probe.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
            try:
                probe.bind((HOST, candidate))
                return candidate
            except OSError:
                continue
    return None


def refusal(port, error):
    if error.errno == errno.EADDRINUSE:
        reason = "is in use (another program listens on it)"
    elif error.errno == errno.EACCES:
        reason = "is closed to this user (ports below 1024 need root)"
    else:
        reason = f"cannot be listened on ({error.strerror})"
    other = free_port_after(max(port, 1024))
    hint = f"./scripts/run.sh web {other}" if other else "./scripts/run.sh web PORT"
    return f"run.sh: port {port} on {HOST} {reason}; choose another: {hint}"


def main(args):
    check = args[:1] == ["--check"]
    if check:
        args = args[1:]
    if len(args) != (1 if check else 2) or not args[0].isdigit():
        sys.exit(__doc__)
    port = int(args[0])
    handler = functools.partial(http.server.SimpleHTTPRequestHandler,
                                directory=None if check else args[1])
    try:
        server = http.server.ThreadingHTTPServer((HOST, port), handler)
    except OSError as error:
        print(refusal(port, error), file=sys.stderr)
        return 1
    with server:
        if check:
            return 0
        # Port 0 lets the system choose one.
        port = server.server_address[1]
        print(f"Serving the browser edition at http://{HOST}:{port}/ (Ctrl-C stops it)",
              flush=True)
        try:
            server.serve_forever()
        except KeyboardInterrupt:
            pass
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
