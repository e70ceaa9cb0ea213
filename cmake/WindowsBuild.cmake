# What the windows preset builds: CELLORA.OCX on the platform's own interfaces,
# lumafold-gen.exe from Lumafold's platform-free sources with their Windows
# side (the win/ folders), and the programs that prove them under Wine. No Qt
# and no GoogleTest here.
enable_testing()
add_subdirectory(lifectl/win)
add_subdirectory(packer/project)
add_subdirectory(packer/extract)
add_subdirectory(packer/generator)
add_subdirectory(tests/windows)
