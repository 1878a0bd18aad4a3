"""A stretch of network between a client and its server, which can fail at a chosen moment."""

import contextlib
import select
import socket
import socketserver
import threading


class Passage(socketserver.BaseRequestHandler):
    def handle(self):
        client, relay = self.request, self.server
        with contextlib.suppress(ConnectionError), socket.create_connection(relay.target) as server:
            while True:
                source = select.select([client, server], [], [])[0][0]
                data = source.recv(65536)
                if not data:
                    return
                (server if source is client else client).sendall(data)
                if source is client and relay.fatal_word and relay.fatal_word in data:
                    relay.fatal_word = None
                    server.recv(65536)  # the server has done what it was asked, and the client will never know
                    return


class Relay(socketserver.ThreadingTCPServer):
    daemon_threads = True

    def __init__(self, host, port):
        super().__init__((host, 0), Passage)
        self.target = (host, port)
        self.port = self.server_address[1]
        self.fatal_word = None
        threading.Thread(target=self.serve_forever, daemon=True).start()

    def cut(self, word):
        """Breaks the next connection whose client says `word`, just as the answer comes."""
        self.fatal_word = word.encode()

    def __exit__(self, *_):
        self.shutdown()
        self.server_close()
