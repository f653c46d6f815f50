#!/usr/bin/env bash
# At every screen scale the window keeps its logical size and the board shows only its own
# four colours: solid lines, no blur from scaling a smaller picture up. Below 1 the program
# takes the scale as 1, so the whole board shows with every line.
set -uo pipefail
. "$(dirname "$0")/lib.sh"
program=$1
shots=${2:-$(mktemp -d)}
mkdir -p "$shots"
export QT_QPA_PLATFORM=xcb

for asked in 0.5 0.75 1 1.25 1.5 2; do
    scale=$(awk -v s="$asked" 'BEGIN { print (s < 1 ? 1 : s) }')
    export QT_SCALE_FACTOR=$asked
    "$program" &
    pid=$!
    id=$(find_window "Veltor ") || { kill $pid; fail "no window at scale $scale"; }
    read -r wx wy < <(window_origin "$id")
    read -r ww wh < <(window_size "$id")
    expected=$(awk -v s="$scale" 'BEGIN { printf "%d", 310 * s + 0.5 }')
    if [ $((ww - expected)) -lt -1 ] || [ $((ww - expected)) -gt 1 ]; then
        kill $pid
        fail "at scale $scale the window is $ww pixels wide, not about $expected"
    fi
    menu=$(awk -v h="$wh" -v s="$scale" 'BEGIN { printf "%d", h - 320 * s }')
    probe_x=$(awk -v x="$wx" -v s="$scale" 'BEGIN { printf "%d", x + 20 * s }')
    probe_y=$(awk -v y="$wy" -v m="$menu" -v s="$scale" 'BEGIN { printf "%d", y + m + 28 * s }')
    wait_for_pixel "$probe_x" "$probe_y" 008080 || { kill $pid; fail "no board at scale $scale"; }
    shot="$shots/veltor-$asked.png"
    import -window "$id" "$shot"
    kill $pid
    wait $pid 2>/dev/null
    # The teal area spans the board's whole width (the edge dots are filled teal) and all
    # but its top and bottom rows, which are the black frame.
    box=$(convert "$shot" -fill black +opaque 'rgb(0,128,128)' -format '%@' info:)
    read -r bw bh bx by < <(echo "$box" | sed 's/[x+]/ /g')
    # Board pixel i covers device rows floor(i * s) up to floor((i + 1) * s).
    top=$(awk -v s="$scale" 'BEGIN { printf "%d", int(s + 1e-9) }')
    bottom=$(awk -v s="$scale" 'BEGIN { printf "%d", int(300 * s + 1e-9) - int(299 * s + 1e-9) }')
    board=$(awk -v s="$scale" 'BEGIN { printf "%d", 300 * s }')
    [ $((bw - board)) -ge -1 ] && [ $((bw - board)) -le 1 ] ||
        fail "at scale $scale the board is $bw pixels wide, not about $board"
    colours=$(convert "$shot" -crop "${bw}x$((bh + top + bottom))+${bx}+$((by - top))" \
        +repage -unique-colors -depth 8 txt:- | sed -n 's/.*#\([0-9A-Fa-f]\{6\}\).*/\1/p' | tr 'a-f' 'A-F' | sort -u | tr '\n' ' ')
    for c in $colours; do
        case $c in
            008080 | 000000 | 00FF00 | FF0000) ;;
            *) fail "at scale $scale the board shows colour #$c: not solid" ;;
        esac
    done
    echo "scale $asked: window ${ww}x${wh}, board colours: $colours"
done
echo "screenshots in $shots"
