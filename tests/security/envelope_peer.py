"""Independent peer for the encrypted envelope, on Python's cryptography package.

Reads a JSON list of jobs on standard input and writes a JSON list of answers:
  {"make": {"plaintext": BASE64, "password": TEXT, "iter": N, "saltBytes": N}} -> envelope
  {"open": {"envelope": {...}, "password": TEXT}} -> {"ok": BOOL, "plaintext": BASE64}
"""
import base64
import hmac
import json
import os
import struct
import sys

from cryptography.hazmat.primitives import hashes
from cryptography.hazmat.primitives import hmac as crypto_hmac
from cryptography.hazmat.primitives.ciphers import Cipher, algorithms, modes
from cryptography.hazmat.primitives.kdf.pbkdf2 import PBKDF2HMAC


def derive(password, salt, iterations):
    kdf = PBKDF2HMAC(algorithm=hashes.SHA256(), length=64, salt=salt, iterations=iterations)
    material = kdf.derive(password.encode("utf-8"))
    return material[:32], material[32:]


def tag(key, iterations, salt, iv, data):
    mac = crypto_hmac.HMAC(key, hashes.SHA256())
    mac.update(struct.pack(">I", iterations) + salt + iv + data)
    return mac.finalize()


def ctr(key, iv, data):
    # The peer's counter spans all 128 bits; a clear top bit of byte 8 keeps it in the low 64.
    return Cipher(algorithms.AES(key), modes.CTR(iv)).encryptor().update(data)


def make(job):
    iterations = job["iter"]
    salt = os.urandom(job.get("saltBytes", 16))
    iv = bytearray(os.urandom(16))
    iv[8] &= 0x7F
    iv = bytes(iv)
    aes_key, mac_key = derive(job["password"], salt, iterations)
    data = ctr(aes_key, iv, base64.b64decode(job["plaintext"]))
    b64 = lambda raw: base64.b64encode(raw).decode("ascii")
    return {"v": 1, "iter": iterations, "salt": b64(salt), "iv": b64(iv), "data": b64(data),
            "mac": b64(tag(mac_key, iterations, salt, iv, data))}


def open_envelope(job):
    envelope = job["envelope"]
    if envelope.get("v") != 1 or not isinstance(envelope.get("iter"), int):
        return {"ok": False, "plaintext": ""}
    iterations = envelope["iter"]
    salt, iv, data, mac = (base64.b64decode(envelope[k]) for k in ("salt", "iv", "data", "mac"))
    aes_key, mac_key = derive(job["password"], salt, iterations)
    if not hmac.compare_digest(tag(mac_key, iterations, salt, iv, data), mac):
        return {"ok": False, "plaintext": ""}
    return {"ok": True, "plaintext": base64.b64encode(ctr(aes_key, iv, data)).decode("ascii")}


def main():
    answers = []
    for job in json.load(sys.stdin):
        answers.append(make(job["make"]) if "make" in job else open_envelope(job["open"]))
    json.dump(answers, sys.stdout)


if __name__ == "__main__":
    main()
