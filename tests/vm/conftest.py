import re
import shutil

import pytest

from lab.guest import Guest
from rig.linux import linux_kernel
from rig.machine import Machine
from rig.screen_text import ScreenText
from virtual_board import BUILD

# Of the debug port, shown when a journey fails.
LOG_LINES = 15


def pytest_sessionstart(session):
    """Fetches the guests' packages once, before the journeys start, and says so: a worker's own
    output is only shown when its journey fails."""
    if hasattr(session.config, "workerinput"):
        return
    say = session.config.pluginmanager.get_plugin("terminalreporter").write_line
    linux_kernel(say)
    Guest(say)


@pytest.hookimpl(hookwrapper=True)
def pytest_runtest_makereport(item, call):
    report = (yield).get_result()
    if call.when == "call":
        item.failed = report.failed


@pytest.fixture
def machine(request):
    """A new reference board, switched off. Its screenshots and logs stay in build/journeys/NAME/,
    and after a failure also its last screen, flash and drives. Its monitor prefers 1024 x 768,
    unless a journey names another size (see DISPLAYS) with
    @pytest.mark.parametrize("machine", [...], indirect=True)."""
    folder = BUILD / "journeys" / re.sub(r"\W+", "_", request.node.name)
    shutil.rmtree(folder, ignore_errors=True)
    machine = Machine(folder, getattr(request, "param", "1024x768"))
    yield machine
    failed = getattr(request.node, "failed", True)
    try:
        if failed and machine.is_on():
            # What a run elsewhere can show of it: the folder may not outlive the run.
            print(f"The screen read: {ScreenText(machine.screenshot('failed'))}")
            lines = [line for line in machine.log().splitlines() if not line.startswith("status ")]
            print("The debug port's last lines, but status codes:", *lines[-LOG_LINES:], sep="\n")
    finally:
        machine.power_off()
    if failed:
        print(f"Screen and logs: {folder}")
        return
    for path in [*folder.glob("*.fd"), *folder.glob("*.img")]:
        path.unlink()
