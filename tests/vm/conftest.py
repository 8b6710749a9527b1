import re
import shutil

import pytest

from lab.guest import Guest
from rig.linux import linux_kernel
from rig.machine import Machine
from virtual_board import BUILD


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
            machine.screenshot("failed")
    finally:
        machine.power_off()
    if failed:
        print(f"Screen and logs: {folder}")
        return
    for path in [*folder.glob("*.fd"), *folder.glob("*.img")]:
        path.unlink()
