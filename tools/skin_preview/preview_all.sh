#!/bin/bash
# Draws every window of the skin in both languages, with sample values where the launcher's
# code fills texts at run time, into the folder given (default /tmp/skin_previews).
#   tools/skin_preview/preview_all.sh [out folder] [build folder]
set -euo pipefail
here="$(cd "$(dirname "$0")/../.." && pwd)"
out="${1:-/tmp/skin_previews}"
build="${2:-$here/build}"
mkdir -p "$out"
P() { "$build/tools/skin_preview/skin_preview" --disk "$here" "$@"; }

for lang in zh_CN en; do
  if [ "$lang" = zh_CN ]; then
    title="瓦恩霍尔德"; sub="重建你的王国"
    info="正在下载游戏文件： 48.00% ( 1.20G/ 2.50G)"; time="剩余时间：00:12:31"
    speed="下载速度： 5.00M/S"; need="所需磁盘空间： 8.00G"; free="可用磁盘空间： 5.31G"
    version="当前版本：1.4.2"; lversion="当前版本：2.0.7"; predl="正在预下载.."
    path="/home/player/游戏/Morvandel Game"
  else
    title="Varnhold"; sub="Rebuild your realm"
    info="Downloading game files:  48.00% ( 1.20G/ 2.50G)"; time="Time remaining: 00:12:31"
    speed="Download speed:  5.00M/S"; need="Required disk space:  8.00G"
    free="Available disk space:  5.31G"; version="Current version: 1.4.2"
    lversion="Current version: 2.0.7"; predl="Pre-downloading.."
    path="/home/player/Games/Morvandel Game"
  fi
  main=(--folder main --lang "$lang" --set "text_title_main.text=$title"
        --set "text_title_sub.text=$sub" --set "text_version.text=1.4.2"
        --fill tab_assets=main/tab_asset_none.xml --fill tab_assets=main/tab_asset_setup.xml
        --fill tab_assets=main/tab_asset_download.xml --fill tab_assets=main/tab_asset_check.xml
        --set "text_set_path.text=$path"
        --set "text_download_info.text=$info" --set "text_download_time.text=$time"
        --set "text_download_speed.text=$speed" --set progress.value=48
        --set "text_check_asset.text=(1843/4096)")
  for n in official forum weibo video support; do
    main+=(--link "jump_links=main/link_$n.png,main/link_${n}_hover.png")
  done
  [ -f "$here/resources/themes/default/main/tab_predlc_none.xml" ] && main+=(
        --fill tab_predlc=main/tab_predlc_none.xml --fill tab_predlc=main/tab_predlc_before.xml
        --fill tab_predlc=main/tab_predlc_download.xml --fill tab_predlc=main/tab_predlc_finish.xml
        --set "text_info#1.text=37%")
  P "${main[@]}" --select tab_assets=0 --set btn_game.textid=STRING_START_GAME \
    --select tab_predlc=1 --out "$out/main_idle_$lang.png"
  P "${main[@]}" --select tab_assets=1 --set btn_game.textid=STRING_GET_GAME \
    --select tab_predlc=0 --out "$out/main_setup_$lang.png"
  P "${main[@]}" --select tab_assets=2 --set btn_game.textid=STRING_START_GAME \
    --set btn_game.enabled=false --select tab_predlc=2 --set "text_title.text=$predl" \
    --out "$out/main_download_$lang.png"
  P "${main[@]}" --select tab_assets=3 --set btn_game.enabled=false --select tab_predlc=3 \
    --out "$out/main_check_$lang.png"

  P --folder msgbox --lang "$lang" --set title.textid=STRING_NOTICE \
    --set content.textid=STRING_CLOSE_CONFIRM_FOR_DOWNLOAD --set btn_yes.textid=STRING_CONFIRM \
    --set btn_no.textid=STRING_CANCEL --out "$out/msgbox_$lang.png"
  P --folder msgbox --lang "$lang" --set title.textid=STRING_ERROR_NOTICE \
    --set content.textid=STRING_ERROR_INVALID_GAME_PATH --set detail.text="error 28: 0x1c" \
    --set btn_yes.textid=STRING_CONFIRM --set btn_no.visible=false \
    --out "$out/msgbox_error_$lang.png"
  P --folder optionsbox --lang "$lang" --set content.textid=STRING_SHUT_OPTION_NOTICE \
    --radio option_vlist=STRING_SHUT_OPTION_TRAYICON --radio option_vlist=STRING_SHUT_OPTION_EXIT \
    --set btn_ok.textid=STRING_CONFIRM --out "$out/optionsbox_$lang.png"
  P --folder setup --lang "$lang" --set "text_set_path.text=$path" \
    --set "lable_need_space.text=$need" --set "lable_free_space.text=$free" \
    --out "$out/setup_$lang.png"
  if [ -f "$here/resources/themes/default/predlc/skin.xml" ]; then
    P --folder predlc --lang "$lang" --set "text_size_value.text= 2.14G" \
      --set "text_space_value.text= 120.50G" --out "$out/predlc_$lang.png"
    P --folder predlc --file popup_skin.xml --lang "$lang" \
      --set "text_dlc_size.text=( 1.20G/ 2.14G)" --set text_dlc_time.text=00:04:12 \
      --set "text_dlc_speed.text= 4.75M/S" --out "$out/predlc_popup_$lang.png"
  fi
  if [ -f "$here/resources/themes/default/setting/skin.xml" ]; then
    setting=(--folder setting --lang "$lang")
    for i in 0 1 2; do
      setting+=(--fill "setting_btns=setting/tab_label.xml:list@$i"
                --fill "setting_pages=setting/tab_page$i.xml:list@page$i")
    done
    P "${setting[@]}" --set "text_game_path.text=$path" --set "label_game_version.text=$version" \
      --set "label_launcher_version.text=$lversion" --set vbox_set_language.visible=false \
      --set text_speed.text=4096 --set predlc_text_speed.text=4096 \
      --set option_exit.selected=true --set option_limit_speed.selected=true \
      --set predlc_option_nolimit_speed.selected=true --set predlc_text_speed.enabled=false \
      --set tab_name#0.textid=STRING_TAB_NORMAL --set tab_name#1.textid=STRING_TAB_RESOURCE \
      --set tab_name#2.textid=STRING_TAB_VERSION --set tab_name#0.enabled=false \
      --set 0.selected=true \
      --out "$out/setting_$lang.png"
    P "${setting[@]}" --set "text_game_path.text=$path" --set "label_game_version.text=$version" \
      --set "label_launcher_version.text=$lversion" --set vbox_set_language.visible=false \
      --set tab_name#0.textid=STRING_TAB_NORMAL --set tab_name#1.textid=STRING_TAB_RESOURCE \
      --set tab_name#2.textid=STRING_TAB_VERSION --set tab_name#1.enabled=false \
      --set 1.selected=true --set btn_game_update.enabled=false --hot btn_find_game \
      --scroll setting_pages=560 --out "$out/setting_pages_$lang.png"
  fi
done
echo "previews in $out"
