#!/usr/bin/python3
"""An X display over TCP on 127.0.0.1 that never answers: "silent" takes each connection and
says nothing, as a frozen server does; "dropping" lets its backlog fill and takes none, so the
system drops the connection's packets, as a host behind a firewall that drops them does. The
display's number (its port less 6000) is written to READY once it listens; it runs until it
is killed.

    silent_tcp.py silent|dropping READY
"""
import os
import socket
import sys
import time


def main():
    mode, ready = sys.argv[1:3]
    listener = socket.socket(socket.AF_INET)
    # The first free port of displays 1000 and up, above any range the tests' own X servers
    # take (VELTOR_TEST_DISPLAYS), so that none of them finds its port held.
    for port in range(7000, 8000):
        try:
            listener.bind(("127.0.0.1", port))
            break
        except OSError:
            continue
    else:
        sys.exit("no free port for an X display over TCP")
    held = []
    if mode == "silent":
        listener.listen(8)
    else:
        # A backlog of none holds one connection that is never taken; the next one's SYN is
        # dropped, and its connect waits for the system's timeout.
        listener.listen(0)
        filler = socket.socket(socket.AF_INET)
        filler.setblocking(False)
        filler.connect_ex(("127.0.0.1", port))
        held.append(filler)
        time.sleep(0.2)
    with open(ready + ".part", "w") as f:
        f.write(str(port - 6000))
    os.rename(ready + ".part", ready)
    while True:
        if mode == "silent":
            connection, _ = listener.accept()
            held.append(connection)
        else:
            time.sleep(60)


if __name__ == "__main__":
    main()
