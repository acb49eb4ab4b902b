#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Prints, one per line, what bash completion offers for a brushwick-cli
# command line: complete.sh COMPLETION-FILE WORD... (the last word is the
# one being completed; pass '' to complete a new word).
set -uo pipefail
completion=$1
shift
# The completion file is written for bash-completion's helpers, and works
# without them; load them when they are there, as an interactive shell does.
if [ -r /usr/share/bash-completion/bash_completion ]; then
  # shellcheck disable=SC1091
  source /usr/share/bash-completion/bash_completion
fi
# shellcheck disable=SC1090
source "$completion"
COMP_WORDS=("$@")
COMP_CWORD=$(($# - 1))
COMP_LINE="$*"
COMP_POINT=${#COMP_LINE}
COMPREPLY=()
_brushwick_cli brushwick-cli "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
printf '%s\n' "${COMPREPLY[@]}"
