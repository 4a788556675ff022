#!/usr/bin/env bash
# Runs clang-tidy (the root's .clang-tidy) on every translation unit of a configured build, in
# parallel, and fails naming each finding. Usage: lint.sh BUILD_DIR [JOBS]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:?usage: lint.sh BUILD_DIR [JOBS]}" && pwd)
jobs=${2:-$(nproc)}
if [ ! -f "$build/compile_commands.json" ]; then
  echo "lint: $build/compile_commands.json is missing; configure that build first" >&2
  exit 1
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# One entry per source file (a file built into several targets is read once), generated sources
# left out, and the flags clang does not know (GCC's own) dropped, so they cannot fail the run.
python3 - "$root" "$build" "$work" <<'EOF'
import json, os, shlex, subprocess, sys
root, build, work = sys.argv[1], sys.argv[2], sys.argv[3]
entries, seen, flags = [], set(), {}
for entry in json.load(open(os.path.join(build, "compile_commands.json"))):
    source = os.path.realpath(os.path.join(entry["directory"], entry["file"]))
    generated = source.startswith(build + os.sep) or "/.rcc/" in source or "_autogen/" in source
    if source in seen or generated or not source.startswith(root + os.sep):
        continue
    seen.add(source)
    arguments = entry.get("arguments") or shlex.split(entry["command"])
    entries.append((entry, source, arguments))
    for argument in arguments[1:]:
        if argument.startswith(("-W", "-f", "-m")) and argument not in flags:
            probe = subprocess.run(["clang++", "-Werror=unknown-warning-option", "-fsyntax-only",
                                    "-x", "c++", "-", argument], input=b"",
                                   capture_output=True)
            flags[argument] = probe.returncode == 0
unknown = sorted(flag for flag, known in flags.items() if not known)
if unknown:
    print("lint: left out the flags clang does not know:", " ".join(unknown))
database = []
with open(os.path.join(work, "files"), "wb") as listing:
    for entry, source, arguments in entries:
        kept = [argument for argument in arguments if flags.get(argument, True)]
        database.append({"directory": entry["directory"], "file": source, "arguments": kept})
        listing.write(source.encode() + b"\0")
json.dump(database, open(os.path.join(work, "compile_commands.json"), "w"))
EOF

count=$(tr -cd '\0' <"$work/files" | wc -c)
echo "lint: clang-tidy on $count files, $jobs at a time"
# Each file's findings go to a file of their own, so parallel runs do not mix their lines.
export work
xargs -0 -P "$jobs" -I{} sh -c \
  'log="$work/$(printf %s "$1" | md5sum | cut -c1-32).log"
   clang-tidy -p "$work" --quiet "$1" >"$log" 2>&1 || { echo "$1" >>"$work/failed"; exit 1; }' \
  sh {} <"$work/files" || true
if [ -s "$work/failed" ]; then
  sort "$work/failed" | while IFS= read -r source; do
    grep -vE '^[0-9]+ warnings? (and [0-9]+ errors? )?generated\.$' \
      "$work/$(printf %s "$source" | md5sum | cut -c1-32).log" || true
  done
  echo "lint: the findings (a header's appear once for each file that includes it above):"
  sort "$work/failed" | while IFS= read -r source; do
    grep -hE ': (error|warning): ' "$work/$(printf %s "$source" | md5sum | cut -c1-32).log" || true
  done | sort -u | sed "s|^$root/|  |"
  echo "lint: clang-tidy found problems in these files (fix them, or see .clang-tidy):"
  sort "$work/failed" | sed "s|^$root/|  |"
  exit 1
fi
echo "lint: clean"
