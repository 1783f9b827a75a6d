#!/usr/bin/env bash
# The browser tests: the web build (build/web/site) in Debian's Chromium through playwright-core,
# reported by Node's own test runner. Installs the pinned playwright-core first when missing; it
# downloads no browser.
set -euo pipefail
cd "$(dirname "$0")"
export PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1
if [ ! -d node_modules/playwright-core ] || [ package-lock.json -nt node_modules/.package-lock.json ]; then
  npm ci --no-audit --no-fund --loglevel=error
fi
# One file at a time: each starts its own browser, and the phones share the machine's cores.
files=(*.test.mjs)
if node --test --help 2>/dev/null | grep -q -- --test-concurrency ||
  node --help | grep -q -- --test-concurrency; then
  exec node --test --test-concurrency=1 "${files[@]}"
fi
status=0
for f in "${files[@]}"; do node --test "$f" || status=1; done
exit $status
