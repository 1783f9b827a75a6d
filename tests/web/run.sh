#!/usr/bin/env bash
# The browser tests: the web build (build/web/site) in Debian's Chromium through playwright-core,
# reported by Node's own test runner. Installs the pinned playwright-core first when missing; it
# downloads no browser.
#
# Nothing waits for ever: a test has YARISMA_WEB_TEST_LIMIT seconds (default 120, set by the
# harness), a file YARISMA_WEB_FILE_LIMIT (default 600) and the whole run YARISMA_WEB_RUN_LIMIT
# (default 1800); past any of them, the run fails. Arguments name the files to run (in
# tests/web); none runs them all.
set -euo pipefail
cd "$(dirname "$0")"
export PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1
if [ ! -d node_modules/playwright-core ] || [ package-lock.json -nt node_modules/.package-lock.json ]; then
  npm ci --no-audit --no-fund --loglevel=error
fi
file_limit=${YARISMA_WEB_FILE_LIMIT:-600}
run_limit=${YARISMA_WEB_RUN_LIMIT:-1800}
files=("$@")
[ ${#files[@]} -gt 0 ] || files=(*.test.mjs)

# The signal goes to the whole process group: each file's node, and through Playwright's own
# handler its Chromium.
limited() {
  local status=0
  timeout --kill-after=15 "$run_limit" "$@" || status=$?
  if [ "$status" -eq 124 ] || [ "$status" -eq 137 ]; then
    echo "browser tests: stopped after the whole run's limit of ${run_limit} s" >&2
  fi
  return "$status"
}

# One file at a time: each starts its own browser, and the phones share the machine's cores.
# --test-timeout limits each file; --test-force-exit ends a file once its tests are done, even
# if something it started lingers.
if node --help | grep -q -- --test-timeout; then
  limited node --test --test-concurrency=1 --test-timeout=$((file_limit * 1000)) \
    --test-force-exit "${files[@]}"
else
  # An older Node (Debian 12's 18) has neither limit nor concurrency: a file at a time, all under
  # the whole run's limit.
  limited bash -c 'status=0; for f; do node --test "$f" || status=1; done; exit $status' _ "${files[@]}"
fi
