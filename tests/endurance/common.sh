# What the endurance tests share. Each takes the driver's path as its first argument.
set -euo pipefail

export here play work TZ=UTC LC_ALL=C
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
play=$1
work=$(mktemp -d)
trap 'chmod -R u+w "$work"; rm -rf "$work"' EXIT

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

# script COMMAND...: writes a script, and prints its path.
script() {
    local file
    file=$(mktemp "$work/XXXXXX.play")
    printf '%s\n' "$@" >"$file"
    echo "$file"
}

# drive FOLDER COMMAND...: plays on that save. The words in `through` go before the driver, such as a limit to set.
drive() {
    ${through:-} timeout "300" "$play" --now 2027-03-01T10:00:00 --data "$1" \
        "$(script "${@:2}")" 2>&1
}

# is_sound FOLDER: checks a copy, so that it is left to the game to recover from an interrupted write.
is_sound() {
    rm -rf "$work/copy"
    cp -r "$1" "$work/copy"
    chmod -R u+w "$work/copy"
    [ "$(sqlite3 "$work/copy/letterlune.db" 'PRAGMA integrity_check')" = ok ]
}

export -f fail script drive
