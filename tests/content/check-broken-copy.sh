#!/bin/sh
# Runs the content check on a copy of the content with one thing broken, and prints what it reports and its exit code.
#   check-broken-copy.sh PACKER SOURCE-FOLDER cue-row|sound-row|child
set -u
packer=$1
source=$2
copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT
cp -r "$source/content" "$copy/content"
case $3 in
cue-row) # The row of the crate that breaks.
    sed -i '/^  \[21, "crate breaks"/d' "$copy/content/tables/effectandsound/obstacles.json" ;;
sound-row) # The jingle of a won level.
    sed -i '/^  \[100305, "level_won"/d' "$copy/content/tables/global_sound/interface.json" ;;
child) # The win panel's button, renamed.
    sed -i 's/{"name": "ContinueButton"/{"name": "GoOnButton"/' "$copy/content/templates/match/panels/GameWinPanel.json" ;;
esac
"$packer" --check --content "$copy/content" --code "$source/src" --output "$copy/out" 2>&1
echo "exit $?"
