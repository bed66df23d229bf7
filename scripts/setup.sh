# Shared by ./play and ./test, which source it from the project's root.

# Installs whatever packages.txt lists and this machine lacks.
install_packages() {
    local wanted installed missing as_root=()
    wanted=$(grep -vE '^(#|$)' packages.txt | sort)
    installed=$({ dpkg-query -W -f '${db:Status-Status} ${Package}\n' $wanted 2>/dev/null || true; } |
        sed -n 's/^installed //p' | sort -u)
    missing=$(comm -23 <(echo "$wanted") <(echo "$installed"))
    [ -n "$missing" ] || return 0

    echo "Installing missing packages:" $missing >&2
    [ "$(id -u)" -eq 0 ] || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $missing >&2
}

# build PRESET [TARGET...]: progress goes to standard error, which leaves standard output to the program.
build() {
    local preset=$1
    shift
    install_packages
    [ -f "build/$preset/build.ninja" ] || cmake --preset "$preset" --log-level=WARNING >&2
    ninja -C "build/$preset" "$@" >&2
}
