#!/usr/bin/env bash
# Installs the Debian packages Voltadraw needs, skipping those already present.
#   scripts/setup.sh          build and run the editor
#   scripts/setup.sh --tests  also GoogleTest and the TeX Live set for the LaTeX checks
set -euo pipefail

# qt6-translations-l10n: Qt's own texts (file chooser, buttons) in the interface language.
paquets=(build-essential cmake qt6-base-dev libgl-dev xdg-utils qt6-translations-l10n)
if [[ "${1:-}" == "--tests" ]]; then
  paquets+=(libgtest-dev googletest
            texlive-latex-base texlive-latex-recommended texlive-latex-extra
            texlive-pictures texlive-pstricks texlive-science ghostscript)
fi

manquants=()
for p in "${paquets[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || manquants+=("$p")
done
[[ ${#manquants[@]} -eq 0 ]] && exit 0

sudo=""
if [[ $(id -u) -ne 0 ]]; then
  if ! command -v sudo >/dev/null 2>&1; then
    echo "Missing Debian packages; as root, run: apt-get install ${manquants[*]}" >&2
    exit 1
  fi
  sudo="sudo"
fi
echo "Installing: ${manquants[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${manquants[@]}"
