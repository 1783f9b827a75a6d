# Sourced by ./check and .ci/run: `stage NAME` ends the stage before it and starts the next, and
# each stage's time is printed as it ends ("stage NAME: 12 s"), with the table again at exit, so a
# slow stage shows. Only a marker between commands: `set -e` stops at a failing command as
# before, and the stage running then is named as the one that failed.
stage_name=
stage_start=0
stage_lines=()

stage_end() {
  [ -n "$stage_name" ] || return 0
  local line="stage $stage_name: $((SECONDS - stage_start)) s${1:+ ($1)}"
  echo "$line"
  stage_lines+=("$line")
  stage_name=
}

stage() {
  stage_end
  stage_name="$1"
  stage_start=$SECONDS
  echo "== stage $1"
}

stage_report() {
  local status=$?
  [ "$status" -eq 0 ] || stage_end "failed, exit $status"
  stage_end
  if [ ${#stage_lines[@]} -gt 0 ]; then
    echo "== ${stage_title:-stages} ($SECONDS s in all)"
    printf '  %s\n' "${stage_lines[@]}"
  fi
  return "$status"
}
trap stage_report EXIT
