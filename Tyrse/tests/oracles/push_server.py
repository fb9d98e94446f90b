#!/usr/bin/env python3
"""A scripted push server on loopback ports, for the push client's tests.

It speaks the push frame format: six ASCII digits L, then L bytes (four
command characters, the body, the terminator 0xFF); "000001" 0xFF is the
empty keep-alive frame. Replies carry "OK" or "NG", one separator byte
(0x11) and a reply text at the start of their body; a refusal of the
request as a whole is "HEAD" with "NG".

Roles of a connection:
  dual     (--mode dual, the default) a connection whose "AUTH" credential
           is a reply text this server handed out is the data connection
           of that control connection: pushes go there; every other
           connection is a control connection, which gets the replies.
  single   (--mode single) one connection carries replies and pushes.

The script (a JSON file, --script) says how to answer and what to push;
every key is optional:
  "auth":      answers to a control or single "AUTH", taken in order over
               the whole server, the last one repeated; a control
               connection accepted with "ok:" and no text gets "TOKEN-n"
  "data_auth": the same for data connections
  "replies":   {"ADDF"|"DELF"|"DATA"|"KEEP": answer or list of answers}
  "sess":      answers to "SESS";  "reqd": answers to "REQD"
  "on_auth":   push actions once the pushing connection is authenticated;
               a list of action lists is a sequence: the n-th pushing
               connection authenticated (or resumed by an accepted "SESS")
               runs the n-th list, and nothing once they are used up
  "on_data":   {text: push actions} run when a "DATA" request carries text
  "on_addf":   {message type: push actions or a sequence of them} run on
               the pushing connection after an "ADDF" for that type was
               answered (the n-th such "ADDF" takes the n-th list)
  "pieces":    "whole" (default), "random" (random cuts down to one byte)
               or "bytes" (one byte at a time); "gap_ms": pause between
               pieces
An answer is a text or {"answer": text, "delay_ms": n, "pieces": p}:
  "ok:TEXT"  reply with the request's command, body "OK" 0x11 TEXT
  "ng:TEXT"  the same with "NG";  "headng" / "headok": "HEAD" "NG"/"OK" 0x11
  "empty"    the keep-alive frame;  "none": no reply;  "close": hang up
  "hex:..."  these bytes as they are
  for "REQD": "ok" / "ng" give the 13 bytes "000007" "REQD" "OK"/"NG" 0xFF
A push action is an object, one of:
  {"data": text} or {"data_hex": hex}       a "DATA" frame with that body
  {"keyed": {"command", "key", "type", "records", "bad_crc", "no_ff"}}
      a keyed message frame: key, 0x11, 0x12, type (four bytes), 0x11,
      records, 0xFF and the zlib CRC-32 of everything before it, most
      significant byte first
  {"frame": {"command": c, "body": text}}   any well-formed frame
  {"raw_hex": hex}                          bytes as they are
  {"bulk": {"command", "type", "key", "count", "per_frame", "first",
            "keys", "values": [pattern, ...]}}
      count generated records (numbered first, first + 1, ...) as keyed
      frames of per_frame records each (records joined by 0x12, values
      by 0x11); each value is a Python format pattern over i (the
      record's number), k = i % keys and n = i // keys (keys default 1)
  {"malformed": "no_terminator" | "short_length" | "bad_crc" |
                "missing_ff" | "cut_mid_body" | "bad_digits"}
      ("no_terminator" may name its "command"; "DATA" when it does not)
  {"bye": true}, {"close": true}, {"sleep_ms": n}
  {"await_frames": n, "timeout_ms": t}      waits (at most t ms, 30 000 by
      default) until the session's connections (the pushing one and its
      partner) have received n frames in all
  {"await_file": path, "timeout_ms": t}     waits the same way until the
      file exists: the test's word that the client has done its part
and may carry "pieces" and "gap_ms" of its own. Texts are sent as UTF-8.

A client's "BYEC" is answered with "BYEC" and the same body on the
pushing connection, after which the session's connections are closed.

Every frame the server receives is logged as one compact JSON line,
flushed at once: {"dir":"in","port":P,"conn":N,"role":R,"hex":H}; frames
it sends are logged with "dir":"out", and connections coming and going
with "event". The listening ports (and --closed ports that nothing listens
on) are written to the port file as {"ports":[...],"closed":[...]} once
every port listens, written whole and then renamed.

    push_server.py --port-file FILE --log FILE [--ports N] [--closed N]
                   [--mode dual|single] [--script FILE] [--seed N]
"""
import argparse
import asyncio
import json
import os
import random
import signal
import socket
import sys
import zlib

TERMINATOR = b"\xff"
SEPARATOR = b"\x11"
MARKER = b"\x12"
KEEP_ALIVE = b"000001" + TERMINATOR


def frame(command, body=b""):
    """One frame: the digits count the command, the body and the terminator."""
    rest = command.encode("utf-8")[:4].ljust(4, b"\0") + body + TERMINATOR
    return b"%06d" % len(rest) + rest


def text_bytes(text):
    return text.encode("utf-8") if isinstance(text, str) else bytes(text)


def keyed_body(plan):
    """key 0x11 0x12 type 0x11 records 0xFF, then the CRC-32 of all that,
    big-endian: the client skips the byte ahead of the marker and the one
    behind the type."""
    head = text_bytes(plan.get("key", "")) + SEPARATOR + MARKER + text_bytes(plan.get("type", "MKDT"))[:4]
    head += SEPARATOR + text_bytes(plan.get("records", ""))
    head += b"" if plan.get("no_ff") else TERMINATOR
    crc = zlib.crc32(head) & 0xFFFFFFFF
    if plan.get("bad_crc"):
        crc ^= 0x00000001
    return head + crc.to_bytes(4, "big")


def bulk_frames(plan):
    """The keyed frames of a generated run of records."""
    count, per_frame = int(plan.get("count", 1)), max(1, int(plan.get("per_frame", 1)))
    first, keys = int(plan.get("first", 0)), max(1, int(plan.get("keys", 1)))
    patterns = plan.get("values", ["{i}"])
    frames = []
    for start in range(first, first + count, per_frame):
        records = []
        for i in range(start, min(start + per_frame, first + count)):
            values = [pattern.format(i=i, k=i % keys, n=i // keys) for pattern in patterns]
            records.append(SEPARATOR.join(text_bytes(value) for value in values))
        body = keyed_body(dict(plan, records=MARKER.join(records)))
        frames.append(frame(plan.get("command", plan.get("type", "MKDT")), body))
    return frames


class Sequence:
    """Push plans: a plain list of actions runs every time; a list of
    action lists is taken one list a time, then nothing."""

    def __init__(self, plan):
        self.plan = plan or []
        self.taken = 0

    def is_sequence(self):
        return bool(self.plan) and isinstance(self.plan[0], list)

    def next(self):
        if not self.is_sequence():
            return self.plan
        self.taken += 1
        return self.plan[self.taken - 1] if self.taken <= len(self.plan) else []


def malformed(kind, command="DATA"):
    """The bytes of a broken frame, and whether the connection then stalls."""
    if kind == "no_terminator":
        return frame(command, b"abc")[:-1] + b"x", False
    if kind == "short_length":
        return b"000003AB" + TERMINATOR, False
    if kind == "bad_crc":
        return frame("MKDT", keyed_body({"key": "K1", "type": "MKDT", "records": "r", "bad_crc": True})), False
    if kind == "missing_ff":
        return frame("MKDT", keyed_body({"key": "K1", "type": "MKDT", "records": "r", "no_ff": True})), False
    if kind == "cut_mid_body":
        whole = frame("DATA", b"0123456789" * 4)
        return whole[: len(whole) // 2], True
    if kind == "bad_digits":
        return b"00x012DATAbody" + TERMINATOR, False
    raise ValueError("unknown malformed kind: %s" % kind)


class Log:
    def __init__(self, path):
        self.file = open(path, "a", encoding="utf-8")

    def write(self, **entry):
        self.file.write(json.dumps(entry, separators=(",", ":")) + "\n")
        self.file.flush()


class Answers:
    """A list of answers taken in order, the last one repeated."""

    def __init__(self, answers, default):
        if answers is None:
            answers = [default]
        elif not isinstance(answers, list):
            answers = [answers]
        self.answers = answers or [default]
        self.taken = 0

    def next(self):
        answer = self.answers[min(self.taken, len(self.answers) - 1)]
        self.taken += 1
        return answer if isinstance(answer, dict) else {"answer": answer}


class Connection:
    serial = 0

    def __init__(self, server, port, reader, writer):
        Connection.serial += 1
        self.id = Connection.serial
        self.server = server
        self.port = port
        self.reader = reader
        self.writer = writer
        self.role = "single" if server.mode == "single" else "control"
        self.partner = None   # the other connection of a dual session
        self.token = None     # the reply text that names this control connection
        self.send_lock = asyncio.Lock()
        self.closed = False
        self.received = 0     # frames received on this connection

    @property
    def pushing(self):
        """The connection pushes go to: itself, or its data connection."""
        if self.role == "control":
            return self.partner
        return self


class PushServer:
    def __init__(self, script, mode, log, seed):
        self.script = script
        self.mode = mode
        self.log = log
        self.random = random.Random(seed)
        self.auth = Answers(script.get("auth"), "ok:")
        self.data_auth = Answers(script.get("data_auth"), "ok:")
        replies = script.get("replies", {})
        data_default = "none" if mode == "single" else "ok:"
        self.replies = {
            "ADDF": Answers(replies.get("ADDF"), "ok:"),
            "DELF": Answers(replies.get("DELF"), "ok:"),
            "DATA": Answers(replies.get("DATA"), data_default),
            "KEEP": Answers(replies.get("KEEP"), "empty"),
        }
        self.sess = Answers(script.get("sess"), "ok:")
        self.reqd = Answers(script.get("reqd"), "ok")
        self.auth_pushes = Sequence(script.get("on_auth"))
        self.addf_pushes = {kind.upper(): Sequence(plan) for kind, plan in script.get("on_addf", {}).items()}
        self.tokens = {}
        self.issued = 0
        self.pending = set()

    # --- sending -------------------------------------------------------------
    def cut(self, data, pieces):
        if pieces == "bytes":
            return [data[i : i + 1] for i in range(len(data))]
        if pieces == "random":
            parts, at = [], 0
            while at < len(data):
                size = self.random.randint(1, max(1, min(16, len(data) - at)))
                parts.append(data[at : at + size])
                at += size
            return parts
        return [data]

    async def send(self, conn, data, pieces=None, gap_ms=None):
        if conn is None or conn.closed or not data:
            return
        pieces = pieces or self.script.get("pieces", "whole")
        gap = (gap_ms if gap_ms is not None else self.script.get("gap_ms", 1 if pieces != "whole" else 0)) / 1000.0
        async with conn.send_lock:
            self.log.write(dir="out", port=conn.port, conn=conn.id, role=conn.role, hex=data.hex())
            try:
                for part in self.cut(data, pieces):
                    conn.writer.write(part)
                    await conn.writer.drain()
                    if gap:
                        await asyncio.sleep(gap)
            except (ConnectionError, OSError):
                await self.close(conn)

    async def close(self, conn):
        if conn is None or conn.closed:
            return
        conn.closed = True
        self.log.write(event="close", port=conn.port, conn=conn.id, role=conn.role)
        try:
            conn.writer.close()
            await conn.writer.wait_closed()
        except (ConnectionError, OSError):
            pass

    async def answer(self, conn, command, plan, reqd=False):
        """Sends one scripted answer, after its delay, without holding up the reader."""
        delay = plan.get("delay_ms", 0)
        if delay:
            self.spawn(self.answer_later(conn, command, plan, delay, reqd))
            return
        await self.answer_now(conn, command, plan, reqd)

    def spawn(self, work):
        # Held until done: the loop keeps only a weak reference.
        task = asyncio.get_running_loop().create_task(work)
        self.pending.add(task)
        task.add_done_callback(self.pending.discard)

    async def answer_later(self, conn, command, plan, delay, reqd):
        await asyncio.sleep(delay / 1000.0)
        await self.answer_now(conn, command, plan, reqd)

    async def answer_now(self, conn, command, plan, reqd):
        text = plan.get("answer", "none")
        if text == "none":
            return
        if text == "close":
            await self.close(conn)
            return
        if reqd and text in ("ok", "ng"):
            data = b"000007REQD" + text.upper().encode() + TERMINATOR
        elif text == "empty":
            data = KEEP_ALIVE
        elif text in ("headng", "headok"):
            data = frame("HEAD", text[4:].upper().encode() + SEPARATOR)
        elif text.startswith("hex:"):
            data = bytes.fromhex(text[4:])
        elif text[:3].lower() in ("ok:", "ng:"):
            data = frame(command, text[:2].upper().encode() + SEPARATOR + text_bytes(text[3:]))
        else:
            raise ValueError("unknown answer: %s" % text)
        await self.send(conn, data, plan.get("pieces"), plan.get("gap_ms"))

    async def push(self, conn, actions):
        for action in actions or []:
            if conn is None or conn.closed:
                return
            pieces, gap = action.get("pieces"), action.get("gap_ms")
            if "sleep_ms" in action:
                await asyncio.sleep(action["sleep_ms"] / 1000.0)
            elif "await_file" in action:
                await self.await_file(conn, action["await_file"], action.get("timeout_ms", 30000))
            elif "await_frames" in action:
                await self.await_frames(conn, action["await_frames"], action.get("timeout_ms", 30000))
            elif "data" in action or "data_hex" in action:
                body = bytes.fromhex(action["data_hex"]) if "data_hex" in action else text_bytes(action["data"])
                await self.send(conn, frame("DATA", body), pieces, gap)
            elif "keyed" in action:
                plan = action["keyed"]
                await self.send(conn, frame(plan.get("command", plan.get("type", "MKDT")), keyed_body(plan)), pieces, gap)
            elif "frame" in action:
                plan = action["frame"]
                await self.send(conn, frame(plan["command"], text_bytes(plan.get("body", ""))), pieces, gap)
            elif "bulk" in action:
                for data in bulk_frames(action["bulk"]):
                    if conn.closed:
                        return
                    await self.send(conn, data, pieces, gap)
            elif "raw_hex" in action:
                await self.send(conn, bytes.fromhex(action["raw_hex"]), pieces, gap)
            elif "malformed" in action:
                data, stalls = malformed(action["malformed"], action.get("command", "DATA"))
                await self.send(conn, data, pieces, gap)
                if stalls:
                    return
            elif action.get("bye"):
                await self.send(conn, frame("BYEC", b"FINAL"), pieces, gap)
            elif action.get("close"):
                await self.close(conn)
            else:
                raise ValueError("unknown push action: %r" % (action,))

    async def await_frames(self, conn, count, timeout_ms):
        loop = asyncio.get_running_loop()
        end = loop.time() + timeout_ms / 1000.0
        while loop.time() < end and not conn.closed:
            if conn.received + (conn.partner.received if conn.partner else 0) >= count:
                return
            await asyncio.sleep(0.005)

    async def await_file(self, conn, path, timeout_ms):
        loop = asyncio.get_running_loop()
        end = loop.time() + timeout_ms / 1000.0
        while loop.time() < end and not conn.closed and not os.path.exists(path):
            await asyncio.sleep(0.005)

    # --- receiving -------------------------------------------------------------
    async def read_frame(self, conn):
        """The next frame's bytes, or None when the connection ended or broke."""
        try:
            digits = await conn.reader.readexactly(6)
        except (asyncio.IncompleteReadError, ConnectionError, OSError):
            return None
        if not digits.isdigit():
            self.log.write(dir="in", port=conn.port, conn=conn.id, role=conn.role, hex=digits.hex(), bad="digits")
            return None
        try:
            rest = await conn.reader.readexactly(int(digits))
        except (asyncio.IncompleteReadError, ConnectionError, OSError) as cut:
            partial = getattr(cut, "partial", b"")
            self.log.write(dir="in", port=conn.port, conn=conn.id, role=conn.role, hex=(digits + partial).hex(), bad="cut")
            return None
        return digits + rest

    async def serve(self, port, reader, writer):
        conn = Connection(self, port, reader, writer)
        try:
            writer.get_extra_info("socket").setsockopt(socket.IPPROTO_TCP, socket.TCP_NODELAY, 1)
        except (OSError, AttributeError):
            pass
        self.log.write(event="open", port=port, conn=conn.id, role=conn.role)
        try:
            while not conn.closed:
                data = await self.read_frame(conn)
                if data is None:
                    break
                self.classify(conn, data)
                conn.received += 1
                entry = dict(dir="in", port=port, conn=conn.id, role=conn.role, hex=data.hex())
                if data[-1:] != TERMINATOR:
                    entry["bad"] = "terminator"
                self.log.write(**entry)
                await self.handle(conn, data)
        finally:
            await self.close(conn)

    async def handle(self, conn, data):
        if len(data) <= 7:
            await self.answer(conn, "", self.replies["KEEP"].next())
            return
        command = data[6:10].decode("latin-1").upper()
        body = data[10:-1]
        if command == "AUTH":
            await self.on_auth(conn, body)
        elif command in ("ADDF", "DELF"):
            await self.answer(conn, command, self.replies[command].next())
            kind = body.split(SEPARATOR)[0].decode("latin-1").upper()
            if command == "ADDF" and kind in self.addf_pushes:
                # Pushed beside the reading, so that the client's later
                # requests are answered while the records flow.
                self.spawn(self.push(conn.pushing, self.addf_pushes[kind].next()))
        elif command == "DATA":
            await self.answer(conn, command, self.replies["DATA"].next())
            actions = self.script.get("on_data", {}).get(body.decode("utf-8", "replace"))
            if actions:
                await self.push(conn.pushing, actions)
        elif command == "SESS":
            plan = self.sess.next()
            await self.answer(conn, command, plan)
            resumed = plan.get("answer", "").lower().startswith("ok:") and conn.pushing is conn
            if resumed and self.auth_pushes.is_sequence():
                await self.push(conn, self.auth_pushes.next())
        elif command == "REQD":
            await self.answer(conn, command, self.reqd.next(), reqd=True)
        elif command == "BYEC":
            target = conn.pushing or conn
            await self.send(target, frame("BYEC", body))
            await self.close(conn.partner)
            await self.close(conn)

    def classify(self, conn, data):
        """An "AUTH" whose credential this server handed out makes a data connection."""
        if self.mode != "dual" or data[6:10].upper() != b"AUTH":
            return
        fields = data[10:-1].split(SEPARATOR)
        control = self.tokens.get(fields[1] if len(fields) > 1 else b"")
        if control is not None and not control.closed and control is not conn:
            conn.role = "data"
            conn.partner, control.partner = control, conn

    async def on_auth(self, conn, body):
        plan = self.data_auth.next() if conn.role == "data" else self.auth.next()
        if conn.role == "control" and plan.get("answer", "").lower() == "ok:":
            # An accepted control connection always hands out a text the
            # data connection can prove itself with.
            self.issued += 1
            plan = dict(plan, answer="ok:TOKEN-%d" % self.issued)
        text = plan.get("answer", "")
        accepted = text.lower().startswith("ok:")
        if accepted and conn.role == "control":
            # Known before the reply leaves, so that a data connection that
            # answers at once finds it.
            conn.token = text_bytes(text[3:])
            self.tokens[conn.token] = conn
        await self.answer(conn, "AUTH", plan)
        if accepted and conn.role != "control":
            await self.push(conn, self.auth_pushes.next())


def closed_port():
    """A loopback port nothing listens on (bound, then let go)."""
    probe = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    probe.bind(("127.0.0.1", 0))
    port = probe.getsockname()[1]
    probe.close()
    return port


async def main(args):
    script = {}
    if args.script:
        with open(args.script, encoding="utf-8") as source:
            script = json.load(source)
    server = PushServer(script, args.mode, Log(args.log), args.seed)
    listeners, ports = [], []
    for _ in range(args.ports):
        listener = await asyncio.start_server(
            lambda r, w: server.serve(w.get_extra_info("sockname")[1], r, w), "127.0.0.1", 0
        )
        listeners.append(listener)
        ports.append(listener.sockets[0].getsockname()[1])
    closed = [closed_port() for _ in range(args.closed)]
    partial = args.port_file + ".part"
    with open(partial, "w", encoding="utf-8") as out:
        json.dump({"ports": ports, "closed": closed}, out)
    os.replace(partial, args.port_file)

    stop = asyncio.get_running_loop().create_future()
    for signum in (signal.SIGTERM, signal.SIGINT):
        asyncio.get_running_loop().add_signal_handler(signum, lambda: stop.done() or stop.set_result(None))
    await stop
    for listener in listeners:
        listener.close()


if __name__ == "__main__":
    parser = argparse.ArgumentParser(description="scripted push server on loopback ports")
    parser.add_argument("--port-file", required=True)
    parser.add_argument("--log", required=True)
    parser.add_argument("--ports", type=int, default=1)
    parser.add_argument("--closed", type=int, default=0)
    parser.add_argument("--mode", choices=("dual", "single"), default="dual")
    parser.add_argument("--script")
    parser.add_argument("--seed", type=int, default=1)
    asyncio.run(main(parser.parse_args()))
    sys.exit(0)
