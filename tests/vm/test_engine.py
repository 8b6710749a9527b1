"""The engine on the real firmware, and on forms that nobody here wrote."""

import re

CORE_RATIO = 68  # Its place in Setup.
STOCK_PAGES = ["Platform", "iSCSI", "RAM Disk", "VLAN", "IPv4 Network", "IPv6 Network"]


def test_protocols_stock_forms_and_saving(machine):
    machine.install_program("engine_check")
    machine.power_on(network="user,restrict=on")

    assert machine.wait_for_log("browsers") == "browsers 1 together 1 status 1 services 0"
    for step in ("entered", "followed", "edited", "snapshot", "saved"):
        assert machine.wait_for_log(step) == f"{step} EFI_SUCCESS"

    log = machine.log()
    for name in STOCK_PAGES:
        assert re.search(f"^page .*{name} Configuration", log, re.MULTILINE), name
    assert "row Preferred Resolution at Next Boot = Unset" in log
    assert "row Input the description = UEFI HTTP" in log
    assert "row Size (Hex): = 4096" in log  # A question without storage.
    assert "row Authentication Type = 0" in log and "CHAP Secret" not in log
    assert log.count("VLAN ID = 0") == 2  # Once more after the update.
    stores = re.findall(r"store (\w+) read (\d+) of (\d+)", log)
    assert len(stores) > 10
    assert [name for name, read, declared in stores if read != declared] == []

    assert machine.variables.get("Setup")[CORE_RATIO] == 37
    assert machine.variables.get("PlatformConfig")
