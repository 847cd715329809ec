# SPDX-FileCopyrightText: 2026 Merabor developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""A stand-in speech server: it answers a screen reader's SSIP client as a speech server would,
speaks nothing, and keeps every text it was asked to say, in order.

The screen reader reaches it through SPEECHD_ADDRESS=unix_socket:PATH.
"""

import html
import os
import re
import socket
import threading
import time

_TAG = re.compile(r"<[^>]*>")


def _plain(ssml):
    """The words of an SSML text: the tags dropped, the entities decoded, the blanks squeezed."""
    return " ".join(html.unescape(_TAG.sub("", ssml)).split())


class SpeechLog:
    """Every text spoken so far, with a way to wait for the next ones."""

    def __init__(self, transcript_path):
        self._lines = []
        self._last_spoken = time.monotonic()
        self._changed = threading.Condition()
        self._transcript = open(transcript_path, "a", encoding="utf-8")

    def add(self, kind, text):
        with self._changed:
            self._lines.append(text)
            self._last_spoken = time.monotonic()
            self._transcript.write(f"{kind}\t{text}\n")
            self._transcript.flush()
            self._changed.notify_all()

    def mark(self):
        """A position in the log: what is spoken from now on lies past it."""
        with self._changed:
            return len(self._lines)

    def since(self, position):
        with self._changed:
            return list(self._lines[position:])

    def wait_for(self, position, condition, timeout):
        """Waits until condition(texts spoken since position) is true; returns those texts, or
        None when the time runs out first."""
        deadline = time.monotonic() + timeout
        with self._changed:
            while True:
                spoken = self._lines[position:]
                if condition(spoken):
                    return list(spoken)
                remaining = deadline - time.monotonic()
                if remaining <= 0:
                    return None
                self._changed.wait(remaining)

    def wait_for_quiet(self, quiet, timeout):
        """Waits until nothing has been spoken for `quiet` seconds, or `timeout` seconds pass."""
        deadline = time.monotonic() + timeout
        with self._changed:
            while True:
                now = time.monotonic()
                silent_until = self._last_spoken + quiet
                if now >= silent_until or now >= deadline:
                    return
                self._changed.wait(min(silent_until, deadline) - now)

    def close(self):
        self._transcript.close()


class SpeechLogServer:
    """Listens on a Unix socket and serves each client on a thread of its own."""

    def __init__(self, socket_path, log):
        self.address = f"unix_socket:{socket_path}"
        self._log = log
        self._socket = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        self._socket.bind(socket_path)
        self._socket.listen()
        self._message_id = 0
        self._id_lock = threading.Lock()
        threading.Thread(target=self._accept, daemon=True).start()

    def close(self):
        self._socket.close()

    def _accept(self):
        client_id = 0
        while True:
            try:
                connection, _ = self._socket.accept()
            except OSError:
                return  # closed
            client_id += 1
            threading.Thread(target=self._serve, args=(connection, client_id), daemon=True).start()

    def _next_message_id(self):
        with self._id_lock:
            self._message_id += 1
            return self._message_id

    def _serve(self, connection, client_id):
        reader = connection.makefile("rb")

        def reply(code, text, data=()):
            lines = [f"{code}-{item}" for item in data] + [f"{code} {text}"]
            connection.sendall("".join(line + "\r\n" for line in lines).encode("utf-8"))

        def queued():
            reply(225, "OK MESSAGE QUEUED", [self._next_message_id()])

        try:
            for raw in reader:
                words = raw.decode("utf-8").rstrip("\r\n").split(" ")
                command = words[0].upper()
                argument = words[1].upper() if len(words) > 1 else ""
                if command == "SPEAK":
                    reply(230, "OK RECEIVING DATA")
                    lines = []
                    for data_line in reader:
                        line = data_line.decode("utf-8").rstrip("\r\n")
                        if line == ".":
                            break
                        lines.append(line[1:] if line.startswith("..") else line)
                    text = _plain("\n".join(lines))
                    if text:
                        self._log.add("speak", text)
                    queued()
                elif command in ("CHAR", "KEY"):
                    self._log.add(command.lower(), " ".join(words[1:]))
                    queued()
                elif command == "SOUND_ICON":
                    queued()
                elif command == "HISTORY":
                    reply(245, "OK CLIENT ID SENT", [client_id])
                elif command == "LIST" and argument == "OUTPUT_MODULES":
                    reply(250, "OK MODULE LIST SENT", ["stand-in"])
                elif command == "LIST" and argument == "SYNTHESIS_VOICES":
                    reply(249, "OK VOICE LIST SENT", ["stand-in\tbg\tnone"])
                elif command == "GET":
                    values = {"OUTPUT_MODULE": "stand-in", "LANGUAGE": "bg"}
                    reply(251, "OK GET RETURNED", [values.get(argument, "0")])
                elif command in ("CANCEL", "STOP"):
                    reply(210, "OK CANCELED")
                elif command == "BLOCK":
                    reply(260 if argument == "BEGIN" else 261, "OK BLOCK")
                elif command == "QUIT":
                    reply(231, "HAPPY HACKING")
                    return
                else:  # SET and the rest: accepted, nothing to do
                    reply(200, "OK")
        except OSError:
            pass
        finally:
            connection.close()


def start(folder, transcript_path):
    """Starts a server with its socket in folder; returns (server, log)."""
    log = SpeechLog(transcript_path)
    server = SpeechLogServer(os.path.join(folder, "speech.sock"), log)
    return server, log
