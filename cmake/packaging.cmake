# What installs the programs and makes their Debian packages.
