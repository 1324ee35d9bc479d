#!/bin/sh
# Stands in for a cross-compiling emulator: notes each command it is given
# in the file EMULATOR_LOG names, then runs it.
echo "$*" >>"${EMULATOR_LOG:?}"
exec "$@"
