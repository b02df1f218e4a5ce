"""Writes data export files the way the file format describes them, with
Python's zlib and cryptography, not with the program's own writer.

Reads one JSON job on standard input and writes the file's text to standard output:
  {"payload": {...}, "password": TEXT, "iter": N}
  optional "outer": {...} members that replace the outer object's own.
"""
import base64
import json
import struct
import sys
import zlib

import envelope_peer


def packed(payload):
    # Qt's qCompress framing: four bytes of big-endian length, then a zlib stream.
    text = json.dumps(payload, ensure_ascii=False, separators=(",", ":"), sort_keys=True).encode("utf-8")
    return struct.pack(">I", len(text)) + zlib.compress(text, 9)


def main():
    job = json.load(sys.stdin)
    envelope = envelope_peer.make({"plaintext": base64.b64encode(packed(job["payload"])).decode("ascii"),
                                   "password": job["password"], "iter": job.get("iter", 310000)})
    outer = {"application": "Tovelin", "type": "data-export", "format": 1, "compression": "zlib",
             "encryption": envelope}
    outer.update(job.get("outer", {}))
    sys.stdout.write(json.dumps(outer, separators=(",", ":")))


if __name__ == "__main__":
    main()
