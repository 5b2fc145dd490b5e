# Sourced by ./play and ./check: a long step says one line and keeps its output in a log.
#
# step LOG DESCRIPTION COMMAND...: runs COMMAND with its output in LOG and says
# "DESCRIPTION … done (12 s)"; when it fails, "failed", the log's last lines and its path, and
# returns COMMAND's status. PELLORA_VERBOSE=1 shows the whole output as it comes as well; on CI
# (CI=true) a failure shows more of the log, as nobody can open it there.
step() {
    local log=$1 description=$2
    shift 2
    mkdir -p "$(dirname "$log")"
    printf '%s … ' "$description"
    local start=$SECONDS status=0
    if [[ -n ${PELLORA_VERBOSE:-} ]]; then
        echo
        "$@" 2>&1 | tee "$log" || status=${PIPESTATUS[0]}
    else
        "$@" >"$log" 2>&1 || status=$?
    fi
    if ((status == 0)); then
        echo "done ($((SECONDS - start)) s)"
        return 0
    fi
    echo "failed"
    local shown=30
    [[ ${CI:-} == true ]] && shown=300
    tail -n "$shown" "$log" | sed 's/^/  /'
    echo "the whole output: $log"
    return "$status"
}
