"""The engine on the real firmware, and on forms that nobody here wrote."""

CORE_RATIO = 68  # Its place in Setup.


def test_protocols_stock_forms_and_saving(machine):
    machine.install_program("engine_check")
    machine.power_on(network="user,restrict=on")

    assert machine.wait_for_log("browsers") == "browsers 1 together 1 status 1 services 0"
    assert machine.wait_for_log("entered") == "entered EFI_SUCCESS"
    assert machine.wait_for_log("snapshot") == "snapshot EFI_SUCCESS"
    assert machine.wait_for_log("saved") == "saved EFI_SUCCESS"

    assert machine.variables.get("Setup")[CORE_RATIO] == 37
