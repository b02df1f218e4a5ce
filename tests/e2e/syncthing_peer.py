"""Debian's real Syncthing as a journey's file carrier: one daemon per
simulated computer, each with a home of its own, reachable only on
127.0.0.1 and told nothing of the internet (no discovery, relays, NAT,
usage reports or upgrades). Two peers meet by their device ids and explicit
addresses and share one folder:

    first, second = SyncthingPeer.pair(root)
    first.wait_connected(second)
    ...
    first.stop(); second.stop()

Every wait polls Syncthing's REST interface for a state; nothing sleeps for
a fixed time.
"""
import json
import os
import re
import secrets
import shutil
import socket
import subprocess
import urllib.request
from xml.sax.saxutils import escape

from tovelin_driver import JourneyError, wait_until

SYNCTHING = shutil.which("syncthing") or "/usr/bin/syncthing"
FOLDER_ID = "tovelin-sync"
START_TIMEOUT = 60.0


def free_port():
    """A TCP port on 127.0.0.1 that nothing holds right now."""
    with socket.socket(socket.AF_INET, socket.SOCK_STREAM) as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


def inet_sockets(pid):
    """(protocol, local, remote) of every internet socket the process holds,
    read from /proc: addresses as "ip:port"."""
    inodes = set()
    fd_dir = f"/proc/{pid}/fd"
    for fd in os.listdir(fd_dir):
        try:
            target = os.readlink(os.path.join(fd_dir, fd))
        except OSError:
            continue
        found = re.fullmatch(r"socket:\[(\d+)\]", target)
        if found:
            inodes.add(found.group(1))
    sockets = []
    for protocol in ("tcp", "tcp6", "udp", "udp6"):
        with open(f"/proc/{pid}/net/{protocol}") as table:
            next(table)
            for line in table:
                fields = line.split()
                if fields[9] in inodes:
                    sockets.append((protocol, _address(fields[1]), _address(fields[2])))
    return sockets


def _address(text):
    """/proc/net's "0100007F:1F90" as "127.0.0.1:8080" (IPv6 as hex words)."""
    host, port = text.split(":")
    raw = bytes.fromhex(host)
    if len(raw) == 4:
        ip = socket.inet_ntop(socket.AF_INET, raw[::-1])
    else:
        words = b"".join(raw[i:i + 4][::-1] for i in range(0, 16, 4))
        ip = socket.inet_ntop(socket.AF_INET6, words)
    return f"{ip}:{int(port, 16)}"


def is_loopback(address):
    ip = address.rsplit(":", 1)[0]
    return ip.startswith("127.") or ip in ("::1", "::ffff:127.0.0.1") or ip.startswith("::ffff:127.")


def is_unbound(address):
    return address.rsplit(":", 1)[0] in ("0.0.0.0", "::")


class SyncthingPeer:
    """One Syncthing daemon with its home, its log and the shared folder."""

    def __init__(self, home, name, folder):
        self.home = home
        self.name = name
        self.folder = folder
        self.api_key = secrets.token_hex(16)
        self.gui_port = free_port()
        self.sync_port = free_port()
        self.device_id = self._generate()
        self.process = None
        self.log_path = os.path.join(home, "syncthing.log")

    @classmethod
    def pair(cls, root):
        """Two peers under root, introduced to each other, sharing the folder
        root/<name>/Sync of each; both running."""
        peers = []
        for name in ("first", "second"):
            home = os.path.join(root, name, "syncthing")
            folder = os.path.join(root, name, "Sync")
            os.makedirs(home, 0o700)
            # Syncthing refuses a folder without its marker, so a folder that
            # went missing is never taken as "everything was deleted".
            os.makedirs(os.path.join(folder, ".stfolder"), 0o700)
            peers.append(cls(home, name, folder))
        first, second = peers
        first.write_config(second)
        second.write_config(first)
        for peer in peers:
            peer.start()
        return first, second

    def _generate(self):
        result = subprocess.run([SYNCTHING, "generate", f"--home={self.home}", "--no-default-folder"],
                                env=self._environment(), check=True, text=True,
                                stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
        found = re.search(r"Device ID: ([A-Z0-9-]+)", result.stdout)
        if not found:
            raise JourneyError(f"syncthing generate gave no device id:\n{result.stdout}")
        return found.group(1)

    def _environment(self):
        env = dict(os.environ)
        env.update({"HOME": self.home, "STNODEFAULTFOLDER": "1", "STNOUPGRADE": "1", "STNORESTART": "1",
                    "all_proxy": "", "http_proxy": "", "https_proxy": ""})
        return env

    def write_config(self, other):
        """The whole configuration, in place of the generated one: loopback
        only, nothing announced or reported, the other peer at its address."""
        def device(peer, address):
            return (f'    <device id="{peer.device_id}" name="{escape(peer.name)}" compression="metadata" '
                    f'introducer="false" skipIntroductionRemovals="false" introducedBy="">\n'
                    f'        <address>{address}</address>\n'
                    f'        <paused>false</paused>\n'
                    f'        <autoAcceptFolders>false</autoAcceptFolders>\n'
                    f'    </device>\n')
        config = (
            '<configuration version="36">\n'
            f'    <folder id="{FOLDER_ID}" label="Tovelin" path="{escape(self.folder)}" type="sendreceive" '
            # A short rescan and the watcher with its shortest delay keep the journey quick.
            'rescanIntervalS="5" fsWatcherEnabled="true" fsWatcherDelayS="1" ignorePerms="false" '
            'autoNormalize="true">\n'
            f'        <device id="{self.device_id}" introducedBy=""></device>\n'
            f'        <device id="{other.device_id}" introducedBy=""></device>\n'
            '        <minDiskFree unit="%">0</minDiskFree>\n'
            '        <markerName>.stfolder</markerName>\n'
            '    </folder>\n'
            + device(self, f"tcp://127.0.0.1:{self.sync_port}")
            + device(other, f"tcp://127.0.0.1:{other.sync_port}")
            + '    <gui enabled="true" tls="false" debugging="false">\n'
            f'        <address>127.0.0.1:{self.gui_port}</address>\n'
            f'        <apikey>{self.api_key}</apikey>\n'
            '    </gui>\n'
            '    <options>\n'
            f'        <listenAddress>tcp://127.0.0.1:{self.sync_port}</listenAddress>\n'
            '        <globalAnnounceServer></globalAnnounceServer>\n'
            '        <globalAnnounceEnabled>false</globalAnnounceEnabled>\n'
            '        <localAnnounceEnabled>false</localAnnounceEnabled>\n'
            '        <relaysEnabled>false</relaysEnabled>\n'
            '        <natEnabled>false</natEnabled>\n'
            '        <startBrowser>false</startBrowser>\n'
            '        <urAccepted>-1</urAccepted>\n'
            '        <urURL></urURL>\n'
            '        <autoUpgradeIntervalH>0</autoUpgradeIntervalH>\n'
            '        <releasesURL></releasesURL>\n'
            '        <crashReportingEnabled>false</crashReportingEnabled>\n'
            '        <crashReportingURL></crashReportingURL>\n'
            '        <stunKeepaliveStartS>0</stunKeepaliveStartS>\n'
            '        <stunServer></stunServer>\n'
            '        <announceLANAddresses>false</announceLANAddresses>\n'
            '        <reconnectionIntervalS>1</reconnectionIntervalS>\n'
            '        <minHomeDiskFree unit="%">0</minHomeDiskFree>\n'
            '        <setLowPriority>false</setLowPriority>\n'
            '    </options>\n'
            '</configuration>\n')
        with open(os.open(os.path.join(self.home, "config.xml"), os.O_WRONLY | os.O_CREAT | os.O_TRUNC, 0o600),
                  "w") as out:
            out.write(config)

    # running

    def start(self):
        with open(self.log_path, "ab") as log:
            self.process = subprocess.Popen(
                [SYNCTHING, "serve", f"--home={self.home}", "--no-browser", "--no-restart", "--no-upgrade",
                 "--skip-port-probing", "--logflags=0"],
                env=self._environment(), stdin=subprocess.DEVNULL, stdout=log, stderr=subprocess.STDOUT)
        wait_until(lambda: self._running_or_ended(), START_TIMEOUT, f"Syncthing {self.name} to answer")
        if self.process.poll() is not None:
            raise JourneyError(f"Syncthing {self.name} ended with {self.process.returncode}:\n{self.output()}")

    def _running_or_ended(self):
        if self.process.poll() is not None:
            return True
        return self.get("/rest/system/ping").get("ping") == "pong"

    def stop(self):
        if self.process is None or self.process.poll() is not None:
            return
        self.process.terminate()
        try:
            self.process.wait(15)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()

    def output(self):
        with open(self.log_path, "rb") as log:
            return log.read().decode("utf-8", "replace")

    # the REST interface

    def get(self, path):
        request = urllib.request.Request(f"http://127.0.0.1:{self.gui_port}{path}",
                                         headers={"X-API-Key": self.api_key})
        # No proxy: the request stays on loopback whatever the environment says.
        opener = urllib.request.build_opener(urllib.request.ProxyHandler({}))
        with opener.open(request, timeout=10) as answer:
            return json.loads(answer.read().decode("utf-8"))

    def wait_connected(self, other, timeout=START_TIMEOUT):
        def connected():
            connection = self.get("/rest/system/connections")["connections"].get(other.device_id, {})
            return connection.get("connected") and connection
        return wait_until(connected, timeout, f"Syncthing {self.name} to connect to {other.name}")

    def folder_status(self):
        return self.get(f"/rest/db/status?folder={FOLDER_ID}")

    def wait_has_file(self, name, timeout=START_TIMEOUT):
        """Waits until this peer holds the newest version of a file in the
        folder (Syncthing's own view), and the file is there on disk."""
        def present():
            info = self.get(f"/rest/db/file?folder={FOLDER_ID}&file={urllib.request.quote(name)}")
            local, latest = info.get("local", {}), info.get("global", {})
            return (local.get("version") == latest.get("version") and not local.get("deleted")
                    and os.path.exists(os.path.join(self.folder, name)) and info)
        return wait_until(present, timeout, f"Syncthing {self.name} to hold {name}")

    def wait_in_step(self, other, timeout=START_TIMEOUT):
        """Waits until the other peer has everything this one has (100 %
        completion, nothing needed) and this one is idle."""
        def in_step():
            done = self.get(f"/rest/db/completion?folder={FOLDER_ID}&device={other.device_id}")
            status = self.folder_status()
            return (done.get("completion") == 100 and done.get("needItems") == 0
                    and status.get("state") == "idle" and status.get("needFiles") == 0)
        wait_until(in_step, timeout, f"{other.name} to be in step with Syncthing {self.name}")

    def processes(self):
        """The daemon and the process it runs the work in."""
        found = [self.process.pid]
        for entry in os.listdir("/proc"):
            if entry.isdigit():
                try:
                    with open(f"/proc/{entry}/stat") as stat:
                        parent = int(stat.read().rsplit(")", 1)[1].split()[1])
                except (OSError, ValueError, IndexError):
                    continue
                if parent == self.process.pid:
                    found.append(int(entry))
        return found

    def sockets(self):
        return [entry for pid in self.processes() for entry in inet_sockets(pid)]

    def sockets_off_loopback(self):
        """Internet sockets of the daemon bound or connected anywhere but 127.0.0.1."""
        return [entry for entry in self.sockets()
                if not is_loopback(entry[1]) or not (is_loopback(entry[2]) or is_unbound(entry[2]))]
