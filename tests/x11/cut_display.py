#!/usr/bin/python3
"""A display that goes away at a chosen moment of a client's start: relays X display :NUMBER
on a display number of its own, printed first, and once CUT bytes have come from the server,
or SECONDS have passed since the first connection, ends every connection and stops
listening, as a dying server would. Then it prints how many bytes the server had sent.

    cut_display.py NUMBER CUT [SECONDS]
"""
import os
import socket
import sys
import threading

real, cut = int(sys.argv[1]), int(sys.argv[2])
seconds = float(sys.argv[3]) if len(sys.argv) > 3 else 10.0
sent = 0
lock = threading.Lock()
done = threading.Event()


# A display number no server holds, from the top of the tests' range (VELTOR_TEST_DISPLAYS,
# as tests/x11/displays.sh reads it), taken the way X servers take one: by its lock file.
def take_number():
    first, last = (int(n) for n in os.environ.get("VELTOR_TEST_DISPLAYS", "100-399").split("-"))
    for number in range(last, first - 1, -1):
        try:
            os.close(os.open(f"/tmp/.X{number}-lock", os.O_CREAT | os.O_EXCL | os.O_WRONLY))
        except FileExistsError:
            continue
        if not os.path.exists(f"/tmp/.X11-unix/X{number}"):
            return number
        os.unlink(f"/tmp/.X{number}-lock")
    sys.exit("no display number is free")


number = take_number()
path = f"/tmp/.X11-unix/X{number}"


def stop():
    with lock:
        print(sent, flush=True)
        for taken in (path, f"/tmp/.X{number}-lock"):
            try:
                os.unlink(taken)
            except FileNotFoundError:
                pass
        os._exit(0)


def client_to_server(client, server):
    while data := client.recv(65536):
        server.sendall(data)


def server_to_client(server, client):
    global sent
    while data := server.recv(65536):
        with lock:
            room = cut - sent
            data = data[:room]
            sent += len(data)
        client.sendall(data)
        if sent >= cut:
            done.set()
            return
    done.set()


def relay(client):
    server = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    server.connect(f"/tmp/.X11-unix/X{real}")
    for job in (lambda: client_to_server(client, server), lambda: server_to_client(server, client)):
        threading.Thread(target=lambda job=job: swallow(job), daemon=True).start()


def swallow(job):
    try:
        job()
    except OSError:
        done.set()


def main():
    listener = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    listener.bind(path)
    listener.listen(8)
    print(number, flush=True)
    threading.Timer(60, stop).start()  # never outlives a test that lost it

    def accept():
        first = True
        while True:
            client, _ = listener.accept()
            relay(client)
            if first:
                first = False
                threading.Timer(seconds, done.set).start()
            if cut == 0:
                done.set()
    threading.Thread(target=accept, daemon=True).start()
    done.wait()
    stop()


if __name__ == "__main__":
    main()
