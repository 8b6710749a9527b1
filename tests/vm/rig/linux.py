"""A real Linux kernel for the journeys, from Debian's package."""

from debian_packages import dependencies, unpacked


def linux_kernel(announce=lambda line: None):
    tree = unpacked("linux", lambda: dependencies("linux-image-cloud-amd64"), announce)
    return next(tree.glob("boot/vmlinuz-*"))
