#!/bin/sh
# One screen size through every screen: plays visit_screens.txt headless at
# WxH, then checks each dump it wrote with screen_fit_check.
#   check_screen_size.sh FIZZMUG CHECKER SCRIPT FOLDER WxH
set -e
fizzmug=$1 checker=$2 script=$3 folder=$4 size=$5
rm -rf "$folder"
mkdir -p "$folder"
cd "$folder"
"$fizzmug" --headless --size "$size" --data-dir data --script "$script" > play.log 2>&1 || {
  tail -5 play.log
  exit 1
}
# The tap pile hangs between the Home and Settings buttons at every shape;
# the wallpapers fill the screen and the home's cream bank stands on its foot.
"$checker" --clear GamePlay/World/TapPile/objPile \
  --covers Background --covers GamePlay/World/transGeneralCam/mainCam/background \
  --at-bottom CreamBank ./*.json
