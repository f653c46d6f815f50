#!/usr/bin/python3
"""A session bus that a broken session gives: it accepts connections on SOCKET and then
either never answers ("silent", as a frozen dbus-daemon or a stale socket does) or
authenticates and swallows every message after ("swallow"). SOCKET.ready appears once it
listens.

    fake_bus.py SOCKET silent|swallow|tcp-silent

tcp-silent is silent on a TCP port of 127.0.0.1 instead, whose number SOCKET.ready holds.
"""
import os
import socket
import sys
import threading


def serve(connection, mode):
    if mode == "silent":
        return
    data = b""
    while b"\r\n" not in data:
        more = connection.recv(100)
        if not more:
            return
        data += more
    connection.sendall(b"OK 0123456789abcdef0123456789abcdef\r\n")
    while connection.recv(1000):
        pass


def main():
    path, mode = sys.argv[1:3]
    if mode == "tcp-silent":
        # On a TCP port the system picks, written into SOCKET.ready.
        listener = socket.socket(socket.AF_INET)
        listener.bind(("127.0.0.1", 0))
        listener.listen(8)
        with open(path + ".part", "w") as ready:
            ready.write(str(listener.getsockname()[1]))
        os.rename(path + ".part", path + ".ready")
        mode = "silent"
    else:
        listener = socket.socket(socket.AF_UNIX)
        listener.bind(path)
        listener.listen(8)
        open(path + ".ready", "w").close()
    held = []
    while True:
        connection, _ = listener.accept()
        held.append(connection)  # kept open, as the broken bus keeps it
        threading.Thread(target=serve, args=(connection, mode), daemon=True).start()


if __name__ == "__main__":
    main()
