# lumafold-gen.exe under Wine: the same AWL bytes as the Linux build's
# lumafold-gen for the same project (the time stamp line aside, and the
# comment above each file, which names it by the platform's path), and the
# Windows side of names, paths and writes, as a table of runs.
source "$(dirname "$0")/wine-env.sh"
wine_ready
linux_gen="${LUMAFOLD_GEN_LINUX:-}"
[ -x "$linux_gen" ] || skip "the Linux build's lumafold-gen is missing (build the default preset's lumafold-gen)"
: "${LUMAFOLD_GEN_EXE:?}" "${LUMAFOLD_EXAMPLES:?}"
fresh_work lumafold-gen
# Names and AWL lines are compared as bytes; Wine takes the names of files
# and arguments in the Unix locale's character set, so it runs in UTF-8.
export LC_ALL=C
win_gen() { LC_ALL=C.UTF-8 wine "$LUMAFOLD_GEN_EXE" "$@"; }

# The example site, its linked files as their contents; a page whose name
# holds a letter of the code page; a project file as written on Windows, with
# a relative path in backslashes and a full path with a drive letter.
cp -rL "$LUMAFOLD_EXAMPLES/site" "$LUMAFOLD_EXAMPLES/site.F2D" .
mkdir pages
printf '<p>caf\xe9</p>\r\n' >"pages/café.htm"
printf '[SETTINGS]\r\nIndexDB=700\r\n[FILES]\r\nFILE_1=pages/caf\xe9.htm\r\nFILE_2=site/index.htm\r\n' >"café.F2D"
printf '[FILES]\r\nFILE_1=site\\index.htm\r\nFILE_2=%s\r\n' "$(winpath "$work/site/status.htm")" >windows.F2D
# AWL sources made on Linux of files whose names Windows would change or refuse.
mkdir linux-names
echo "a dot at the end" >linux-names/notes.
echo "a question mark" >"linux-names/why?.htm"
printf '[FILES]\r\nFILE_1=linux-names/notes.\r\n' >trail.F2D
printf '[FILES]\r\nFILE_1=linux-names/why?.htm\r\n' >question.F2D
for project in trail question; do
    "$linux_gen" $project.F2D -o $project.AWL >/dev/null || fail "the Linux build's lumafold-gen refused $project.F2D"
done
# What a killed run leaves: the next run on the same target removes it.
stale=.site.AWL.Ab12Cd.tmp
echo "left by a killed run" >"$stale"

failures=0
check() { # what, then a command that holds when it is so
    local what=$1
    shift
    if "$@"; then echo "ok: $what"; else echo "FAILED: $what"; failures=$((failures + 1)); fi
}

# The Linux build's AWL source of the same project, with the comment above
# each file naming it as Windows does; both without their time stamp line.
same_as_linux() { # project file, AWL source written under Wine
    "$linux_gen" "$1" -o "linux-$2" >/dev/null || return 1
    L="$work/" W="$(winpath "$work")\\" awk '
        NR == 2 { next }
        index($0, "  // " ENVIRON["L"]) == 1 {
            rest = substr($0, length("  // " ENVIRON["L"]) + 1)
            gsub(/\//, "\\", rest)
            $0 = "  // " ENVIRON["W"] rest
        }
        { print }' "linux-$2" >expected.txt
    sed 2d "$2" >actual.txt
    cmp expected.txt actual.txt
}

same_files() { # directory extracted into, the files packed (their names are the base names)
    local dir=$1 f
    shift
    for f in "$@"; do cmp "$f" "$dir/$(basename "$f")" || return 1; done
}

no_temp_files() { ! find . -name '.*.tmp' | grep -q .; }

# Statically linked: every DLL it imports is one of the system's own.
imports() { x86_64-w64-mingw32-objdump -p "$LUMAFOLD_GEN_EXE" | awk '/DLL Name:/ { print tolower($3) }'; }
only_system_dlls() {
    local list dll
    list=$(imports)
    [ -n "$list" ] || return 1
    for dll in $list; do [ -f "$WINEPREFIX/drive_c/windows/system32/$dll" ] || return 1; done
}

# name | exit code | text the run prints | arguments of lumafold-gen.exe
cases=(
    "the example site|0|Source for DB900 to DB912 and UDT900 generated|site.F2D -o site.AWL"
    "a missing project file|1|project file $(winpath "$work")\\missing.F2D doesn't exist|missing.F2D -o missing.AWL"
    "an output that is a project's file in other letters|3|of the project, which would be lost|site.F2D -o SITE\\INDEX.HTM"
    "an output that is a folder|3|it is a directory, not a plain file|site.F2D -o site"
    "an output that is a device|3|it is a device, not a plain file|site.F2D -o NUL"
    "an output in a folder that does not exist|3|can't be written|site.F2D -o nowhere\\site.AWL"
    "extracting the example's source|0|12 files of DB900 written to extracted|--extract site.AWL -d extracted"
    "a name with a letter of the code page|0|Source for DB700 to DB702 and UDT700 generated|café.F2D -o café.AWL"
    "extracting that name|0|2 files of DB700 written|--extract café.AWL -d extracted-é"
    "extracting a name that ends in a dot|4|'notes.' cannot be a file name: a name that ends in a dot or a blank, which Windows drops|--extract trail.AWL -d extracted-trail"
    "extracting a name with a question mark|4|a character that Windows does not allow in a name|--extract question.AWL -d extracted-question"
    "listing a source with a letter of the code page|0|café.htm|--list café.AWL"
    "a wrong command line|2|unknown option --no-such-option|--no-such-option"
    "a project file with Windows paths|0|Source for DB900 to DB902 and UDT900 generated|windows.F2D"
    "its source verified against it|0|holds the project's 2 files|--verify windows.F2D windows.AWL"
)
for row in "${cases[@]}"; do
    IFS='|' read -r name code text arguments <<<"$row"
    read -r -a args <<<"$arguments"
    set +e
    win_gen "${args[@]}" >out.txt 2>&1
    status=$?
    set -e
    tr -d '\r' <out.txt >said.txt
    check "$name: exit code $code (got $status)" test "$status" -eq "$code"
    check "$name: says \"$text\"" grep -qF -- "$text" said.txt || cat said.txt
done

check "lumafold-gen.exe imports only system DLLs: $(imports | tr '\n' ' ')" only_system_dlls
check "the example's AWL source has the Linux build's bytes" same_as_linux site.F2D site.AWL
check "the temporary file of a killed run was removed" test ! -e "$stale"
check "no run left a temporary file" no_temp_files
check "a missing project file writes nothing" test ! -e missing.AWL
check "the project's file named as output stays as it was" cmp site/index.htm "$LUMAFOLD_EXAMPLES/site/index.htm"
check "the extracted files are the example's, byte for byte" same_files extracted $(find site -type f)
check "the extracted VarList sites are 1024 zero bytes" cmp extracted/varlist1.txt <(head -c 1024 /dev/zero)
check "names Windows would change or refuse: nothing extracted" test ! -e extracted-trail -a ! -e extracted-question
check "the code page's letter: the Linux build's bytes" same_as_linux café.F2D café.AWL
check "the code page's letter: its Windows-1252 byte in the source" grep -qF "$(printf "filename  := 'caf\xe9.htm';")" café.AWL
check "the code page's letter: extracted under its name" same_files extracted-é pages/café.htm
check "Windows paths: each file named by its full path" grep -qF "  // $(winpath "$work/site/status.htm")" windows.AWL
check "Windows paths: the relative one from the project's folder" grep -qF "  // $(winpath "$work/site/index.htm")" windows.AWL
wineserver -w
[ "$failures" -eq 0 ] || fail "$failures checks failed"
