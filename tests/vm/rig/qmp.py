"""QEMU's control protocol."""

import json


class Qmp:
    def __init__(self, connection):
        self._connection = connection
        self._stream = connection.makefile("rw")
        self.events = []
        self._stream.readline()
        self.execute("qmp_capabilities")

    def execute(self, command, **arguments):
        print(json.dumps({"execute": command, "arguments": arguments}), file=self._stream, flush=True)
        while line := self._stream.readline():
            message = json.loads(line)
            if "event" in message:
                self.events.append(message["event"])
            elif "error" in message:
                raise RuntimeError(f"{command}: {message['error']['desc']}")
            else:
                return message["return"]
        raise RuntimeError("the virtual machine has ended")

    def close(self):
        self._stream.close()
        self._connection.close()
