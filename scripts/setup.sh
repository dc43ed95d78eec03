#!/usr/bin/env bash
# Installs the Debian packages Voltadraw needs, skipping those already present.
#   scripts/setup.sh          build and run the editor
#   scripts/setup.sh --tests  also GoogleTest, the TeX Live set for the LaTeX checks and the
#                             system locales under which the file and LaTeX tests run again
set -euo pipefail

# Locales whose decimal separator is a comma (fr, de) or neither a point nor a comma (fa).
locales_essai=(fr_FR de_DE fa_IR)

paquets=(build-essential cmake qt6-base-dev libgl-dev xdg-utils)
if [[ "${1:-}" == "--tests" ]]; then
  paquets+=(libgtest-dev googletest
            texlive-latex-base texlive-latex-recommended texlive-latex-extra
            texlive-pictures texlive-pstricks texlive-science ghostscript locales)
fi

manquants=()
for p in "${paquets[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || manquants+=("$p")
done

sudo=""
if [[ $(id -u) -ne 0 ]]; then sudo="sudo"; fi
if [[ ${#manquants[@]} -gt 0 ]]; then
  echo "Installing: ${manquants[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${manquants[@]}"
fi

if [[ "${1:-}" == "--tests" ]]; then
  for l in "${locales_essai[@]}"; do
    locale -a 2>/dev/null | grep -qx "$l.utf8" || $sudo localedef -i "$l" -f UTF-8 "$l.UTF-8"
  done
fi
