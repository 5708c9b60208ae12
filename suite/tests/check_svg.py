"""The SVG writer's output is well-formed XML whatever its texts hold and
whatever the locale, and carries the texts as characters, never as markup.

  check_svg.py SAMPLE_PROGRAM
"""
import os
import subprocess
import sys
import xml.etree.ElementTree as ET

NS = "{http://www.w3.org/2000/svg}"

for locale in ("C", "ru_RU.UTF-8"):
    env = dict(os.environ, LC_ALL=locale, LANG=locale)
    out = subprocess.run([sys.argv[1]], check=True, capture_output=True, env=env).stdout
    root = ET.fromstring(out)
    assert root.tag == NS + "svg", root.tag
    tags = {e.tag[len(NS):] for e in root.iter()}
    assert "script" not in tags, tags
    assert root.find(NS + "title").text == '<b>title</b> & "quotes"'
    texts = [e.text for e in root.iter(NS + "text")]
    assert "</text><script>alert(1)</script>" in texts, texts
    assert "n <i>" in texts and "f, Гц" in texts, texts
    line = root.find(NS + "polyline")
    assert line.get("class") == 'curve" onload="x' and line.get("onload") is None
    assert line.get("points") == "60,260 100.13,120.5 380,20", line.get("points")
    assert not any("," in (e.get("x") or "") for e in root.iter()), "a decimal comma"
print("the pictures are well-formed in every locale")
