#!/usr/bin/env bash
# Fails when a file under src/ includes a subsystem above its own. The subsystems are layers,
# lowest first: a file may include its own subsystem and those before it in this list, never
# one after it (README.md, "Layout", says why).
set -euo pipefail
layers=(common validators contacts deadlines monitoring shell)

root=$(cd "$(dirname "$0")/.." && pwd)
declare -A rank
for i in "${!layers[@]}"; do
    rank[${layers[$i]}]=$i
done
include="^[[:space:]]*#[[:space:]]*include[[:space:]]*[\"<](\.\./)*($(IFS='|'; echo "${layers[*]}"))/"

status=0
for own in "${layers[@]}"; do
    allowed=$(IFS=' '; echo "${layers[*]:0:rank[$own]+1}")
    while IFS= read -r hit; do
        file=${hit%%:*}
        rest=${hit#*:}
        line=${rest%%:*}
        text=${rest#*:}
        [[ $text =~ $include ]]
        used=${BASH_REMATCH[2]}
        if (( rank[$used] > rank[$own] )); then
            echo "${file#"$root"/}:$line: $own/ includes $used/ ($text): a file in $own/ may include only $allowed" >&2
            status=1
        fi
    done < <(grep -rnE "$include" "$root/src/$own" --include='*.h' --include='*.cpp' || true)
done
if (( status != 0 )); then
    echo "check-layers: includes that run against the layer order ${layers[*]} (lowest first)" >&2
fi
exit $status
