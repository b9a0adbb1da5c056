"""A Unix socket in front of a print service's socket, for tests of a print
service that is slow or stalls: each connection's requests and answers pass
through `request` and `answer`, which subclasses change; by default every
byte passes at once."""
import os
import shutil
import socket
import threading

from printer_fixture import short_temp_dir


class ServiceProxy:
    def __init__(self, target):
        self.target = target
        self.closed = threading.Event()
        self.dir = short_temp_dir("sl-proxy-")
        self.path = os.path.join(self.dir, "cups.sock")
        self.listener = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        self.listener.bind(self.path)
        self.listener.listen(16)
        threading.Thread(target=self.accept, daemon=True).start()

    def request(self, chunk, sent, server):
        """Passes `chunk` of a request on; `sent` holds the connection's
        requests so far, `chunk` included."""
        server.sendall(chunk)

    def answer(self, chunk, sent, client, first):
        """Passes `chunk` of an answer on; `first` for a connection's first."""
        client.sendall(chunk)

    def accept(self):
        while True:
            try:
                client, _ = self.listener.accept()
            except OSError:
                return
            server = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
            server.connect(self.target)
            sent = bytearray()
            threading.Thread(target=self.requests, args=(client, server, sent),
                             daemon=True).start()
            threading.Thread(target=self.answers, args=(server, client, sent),
                             daemon=True).start()

    def requests(self, client, server, sent):
        try:
            while chunk := client.recv(65536):
                sent.extend(chunk)
                self.request(chunk, sent, server)
        except OSError:
            pass
        self.end(client, server)

    def answers(self, server, client, sent):
        first = True
        try:
            while chunk := server.recv(65536):
                if self.closed.is_set():
                    break
                self.answer(chunk, sent, client, first)
                first = False
        except OSError:
            pass
        self.end(server, client)

    @staticmethod
    def end(source, sink):
        for s in (source, sink):
            try:
                s.shutdown(socket.SHUT_RDWR)
            except OSError:
                pass
        source.close()

    def close(self):
        self.closed.set()
        self.listener.close()
        shutil.rmtree(self.dir, ignore_errors=True)
