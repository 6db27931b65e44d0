#!/usr/bin/env bash
# A data folder that cannot be written: the game starts with the last save and says that it cannot save, and once the
# folder can be written again nothing has been wiped.
#
#     read-only-folder.sh DRIVE
set -euo pipefail
drive=$1
steps="$(cd "$(dirname "$0")/../steps" && pwd)"
work=$(mktemp -d "${TMPDIR:-/tmp}/lorimel-read-only-XXXXXX")
trap 'chmod -R u+w "$work"; rm -rf "$work"' EXIT
data=$work/data

# Root may write anywhere, so there the player is somebody else.
player=()
if ((EUID == 0)); then
    chown nobody:nogroup "$work"
    player=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
fi
play() {
    "${player[@]}" "$drive" --data-dir "$data" --shots "$work/shots" "$@"
}

play -e "include $steps/log-in-settled.drive" -e 'set-goods Coin 4321' -e 'wait 3'
chmod -R a-w "$data"
play -e "include $steps/play-again.drive" -e 'expect-goods Coin 4321' -e 'set-goods Coin 5' \
    -e 'wait-for CommonDialogPanel' -e 'expect CommonDialogPanel/**/Message "~server cannot start"' \
    -e 'tap CommonDialogPanel/**/OkBtn' -e 'wait 1' -e 'expect CommonDialogPanel/**/Message "~cannot be saved"' \
    -e 'expect CommonDialogPanel/**/Message "~cannot write to its folder"'
chmod -R u+w "$data"
play -e "include $steps/play-again.drive" -e 'expect-goods Coin 4321'
echo "read-only-folder: the last save was shown, kept, and the player told"
