#!/usr/bin/env python3
"""Writes the IDE's three component comment catalogues (HTML/432.xml
English, 433.xml Korean, 434.xml Japanese, beside this script) from the
class tables of the component libraries.

The member lists come from the libraries themselves: lumide_class_members
loads lumwidgets, lumsheet and lumplot from a build's library folder and
prints every class of their tables with its events, methods and properties
(inherited ones included). Each member gets a short description: a written
one for the common vocabulary (in all three languages), else an English
sentence made from the member's name (in every catalogue).

    make_catalogues.py BUILD-FOLDER      builds lumide_class_members there
                                         and runs it on BUILD-FOLDER/lib
    make_catalogues.py --members FILE    reads a listing written before

Run it again whenever a class library's tables change; the catalogue test
fails until then.
"""
import os
import re
import subprocess
import sys
from xml.sax.saxutils import escape

HERE = os.path.dirname(os.path.abspath(__file__))
LANGUAGES = (("eng", 432), ("kor", 433), ("jpn", 434))
GROUPS = {0: "Objects", 1: "Datasets", 2: "EventInfos", 3: "Application", 4: "Frames", 5: "Forms",
          6: "Components", 7: "SubObjects", 8: "SubControls", 10: "Animations", 11: "StyleValues",
          12: "Graphics", 13: "Templates"}

# The shared vocabulary: (English, Korean, Japanese) by kind and name.
PROPERTIES = {
    "name": ("The object's name.", "개체의 이름입니다.", "オブジェクトの名前です。"),
    "parent": ("The parent object.", "상위 개체입니다.", "親オブジェクトです。"),
    "left": ("The left position.", "왼쪽 위치입니다.", "左の位置です。"),
    "top": ("The top position.", "위쪽 위치입니다.", "上の位置です。"),
    "right": ("The right position.", "오른쪽 위치입니다.", "右の位置です。"),
    "bottom": ("The bottom position.", "아래쪽 위치입니다.", "下の位置です。"),
    "width": ("The width.", "너비입니다.", "幅です。"),
    "height": ("The height.", "높이입니다.", "高さです。"),
    "position": ("The position and size.", "위치와 크기입니다.", "位置とサイズです。"),
    "size": ("The size.", "크기입니다.", "サイズです。"),
    "color": ("The text colour.", "글자 색입니다.", "文字の色です。"),
    "background": ("The background.", "배경입니다.", "背景です。"),
    "font": ("The font.", "글꼴입니다.", "フォントです。"),
    "text": ("The text shown.", "표시되는 텍스트입니다.", "表示されるテキストです。"),
    "titletext": ("The title text.", "제목 텍스트입니다.", "タイトルのテキストです。"),
    "tooltiptext": ("The tooltip text.", "도구 설명 텍스트입니다.", "ツールチップのテキストです。"),
    "visible": ("Whether the object is shown.", "개체를 표시할지 여부입니다.", "オブジェクトを表示するかどうかです。"),
    "enable": ("Whether the object can be used.", "개체를 사용할 수 있는지 여부입니다.",
               "オブジェクトを使用できるかどうかです。"),
    "enableevent": ("Whether events are fired.", "이벤트를 발생시킬지 여부입니다.", "イベントを発生させるかどうかです。"),
    "readonly": ("Whether the value is read-only.", "읽기 전용인지 여부입니다.", "読み取り専用かどうかです。"),
    "border": ("The border.", "테두리입니다.", "枠線です。"),
    "focusborder": ("The border shown with the focus.", "포커스가 있을 때의 테두리입니다.", "フォーカス時の枠線です。"),
    "cursor": ("The mouse cursor.", "마우스 커서입니다.", "マウスカーソルです。"),
    "opacity": ("The opacity.", "불투명도입니다.", "不透明度です。"),
    "padding": ("The inner spacing.", "안쪽 여백입니다.", "内側の余白です。"),
    "margin": ("The outer spacing.", "바깥쪽 여백입니다.", "外側の余白です。"),
    "align": ("The alignment.", "정렬입니다.", "配置です。"),
    "taborder": ("The tab order.", "탭 순서입니다.", "タブ順序です。"),
    "tabstop": ("Whether the Tab key stops here.", "Tab 키로 포커스를 받을지 여부입니다.",
                "Tab キーでフォーカスを受けるかどうかです。"),
    "style": ("The style.", "스타일입니다.", "スタイルです。"),
    "cssclass": ("The style class.", "스타일 클래스입니다.", "スタイルクラスです。"),
    "value": ("The value.", "값입니다.", "値です。"),
    "image": ("The image.", "이미지입니다.", "画像です。"),
    "hotkey": ("The shortcut key.", "단축키입니다.", "ショートカットキーです。"),
    "url": ("The address.", "주소입니다.", "アドレスです。"),
}
EVENTS = {
    "onclick": ("Occurs when clicked.", "클릭할 때 발생합니다.", "クリックしたときに発生します。"),
    "ondblclick": ("Occurs on a double click.", "더블 클릭할 때 발생합니다.", "ダブルクリックしたときに発生します。"),
    "onkeydown": ("Occurs when a key is pressed.", "키를 누를 때 발생합니다.", "キーを押したときに発生します。"),
    "onkeyup": ("Occurs when a key is released.", "키를 놓을 때 발생합니다.", "キーを離したときに発生します。"),
    "onsetfocus": ("Occurs when the object gets the focus.", "포커스를 받을 때 발생합니다.",
                   "フォーカスを受け取ったときに発生します。"),
    "onkillfocus": ("Occurs when the object loses the focus.", "포커스를 잃을 때 발생합니다.",
                    "フォーカスを失ったときに発生します。"),
    "onlbuttondown": ("Occurs when the left mouse button is pressed.", "마우스 왼쪽 버튼을 누를 때 발생합니다.",
                      "マウスの左ボタンを押したときに発生します。"),
    "onlbuttonup": ("Occurs when the left mouse button is released.", "마우스 왼쪽 버튼을 놓을 때 발생합니다.",
                    "マウスの左ボタンを離したときに発生します。"),
    "onrbuttondown": ("Occurs when the right mouse button is pressed.", "마우스 오른쪽 버튼을 누를 때 발생합니다.",
                      "マウスの右ボタンを押したときに発生します。"),
    "onrbuttonup": ("Occurs when the right mouse button is released.", "마우스 오른쪽 버튼을 놓을 때 발생합니다.",
                    "マウスの右ボタンを離したときに発生します。"),
    "onmousemove": ("Occurs when the mouse moves.", "마우스를 움직일 때 발생합니다.", "マウスを動かしたときに発生します。"),
    "onmouseenter": ("Occurs when the mouse comes in.", "마우스가 들어올 때 발생합니다.", "マウスが入ったときに発生します。"),
    "onmouseleave": ("Occurs when the mouse goes out.", "마우스가 나갈 때 발생합니다.", "マウスが出たときに発生します。"),
    "onsize": ("Occurs when the size changes.", "크기가 바뀔 때 발생합니다.", "サイズが変わったときに発生します。"),
    "onmove": ("Occurs when the position changes.", "위치가 바뀔 때 발생합니다.", "位置が変わったときに発生します。"),
    "oncontextmenu": ("Occurs when the context menu is asked for.", "바로 가기 메뉴를 요청할 때 발생합니다.",
                      "コンテキストメニューを要求したときに発生します。"),
    "onchanged": ("Occurs after the value changed.", "값이 바뀐 후 발생합니다.", "値が変わった後に発生します。"),
    "onload": ("Occurs when loading is finished.", "로드가 끝나면 발생합니다.", "読み込みが終わったときに発生します。"),
    "ondrag": ("Occurs when a drag starts.", "끌기를 시작할 때 발생합니다.", "ドラッグを始めたときに発生します。"),
    "ondrop": ("Occurs when something is dropped.", "끌어 놓을 때 발생합니다.", "ドロップしたときに発生します。"),
}
METHODS = {
    "setFocus": ("Gives the object the focus.", "개체에 포커스를 줍니다.", "オブジェクトにフォーカスを与えます。"),
    "move": ("Moves the object.", "개체를 이동합니다.", "オブジェクトを移動します。"),
    "resize": ("Changes the object's size.", "개체의 크기를 바꿉니다.", "オブジェクトのサイズを変更します。"),
    "redraw": ("Draws the object again.", "개체를 다시 그립니다.", "オブジェクトを再描画します。"),
    "show": ("Shows the object.", "개체를 표시합니다.", "オブジェクトを表示します。"),
    "destroy": ("Destroys the object.", "개체를 삭제합니다.", "オブジェクトを破棄します。"),
    "init": ("Initialises the object.", "개체를 초기화합니다.", "オブジェクトを初期化します。"),
    "print": ("Prints the object.", "개체를 인쇄합니다.", "オブジェクトを印刷します。"),
    "click": ("Performs a click.", "클릭을 실행합니다.", "クリックを実行します。"),
    "addEventHandler": ("Adds an event handler.", "이벤트 처리기를 추가합니다.", "イベントハンドラーを追加します。"),
    "removeEventHandler": ("Removes an event handler.", "이벤트 처리기를 제거합니다.",
                           "イベントハンドラーを削除します。"),
    "setEventHandler": ("Sets the event handler.", "이벤트 처리기를 설정합니다.", "イベントハンドラーを設定します。"),
    "clearEventHandler": ("Removes every event handler.", "모든 이벤트 처리기를 제거합니다.",
                          "すべてのイベントハンドラーを削除します。"),
    "findEventHandler": ("Finds an event handler.", "이벤트 처리기를 찾습니다.", "イベントハンドラーを探します。"),
}

# Words the lower-case property and event names are split into.
WORDS = set(("""
about accept access accessibility action active add after align all alpha anchor animation append apply area arrow
at auto axis back background band bar base before begin bind bitmap blink blur body bold border bottom box bring
button by cache calendar can cancel canvas caption cell change changed char check child class clear click client
close closeup code col color column combo command content context control copy count css current cursor data date
day default delete desc direction disable display div down drag draw drop edit effect element empty enable end
enter error event expand expr face file fill filter first fit fixed fling focus font foot form format frame from
gesture get glow gradation gradient grid group handler head header height hide high hit horizontal hot hover icon
id image img in index info init inner input item items key kill label last layout leave left legend length level
limit line list load lock long low main margin mark mask max maximize menu message min minimize mode mouse move
multi name next node num object offset on open opacity order out over owner padding page pan panel parent paste
path percent pinch pixel point popup pos position prev press print progress push radio range rate read readonly
redraw reference region remove resize right row rule scale screen scroll select selected selection set shadow
shape show size slide sort space spin split start state status step stop style sub sum tab table target text
time tip title to today tool tooltip top touch track transform transformation transparent tree trigger type under
unit up url use user value vertical view visible wheel width window word wrap x y year zoom """
    + """
accepts activate address angle app appending application arguments arrange async autosize autosizing axis bar
binding binds block board bound brush btn bytes calendar cap caret cascade cells circulation clip comma component
components composite const constructor count create ctrl dataset datasets deactivate dec decorate delimiter device
disp displaynull done drawing err errmsg errno error extend extension extention extra false falsevalue fill find
fire formats frames full gab gap gdi grip guide hatch history hscroll icon ime imemode inc increment indent info
information infos inheritance join jpeg justify keep keystring layered link locale location major map maximized
merge minimized minor miter monday month msg nested new no nodata null ok old opener orientation origin pages
password pen pivot pivots port post pre preload preview prop qtp quality question radius read real reason receive
remain repeat request resampling resizable resized restore retry return returned reverse rotate ruler saturday
scrollbars selection send sent separate series server signed smooth source spacing span splitter stretch stroke
strokepen success sum summ summary sunday suppress swap syscommand tabs task taskbar text timer topmost trailing
triangle trim true truevalue typeoption undo update uri use value vscroll warning week when win x2 y2 z zorder
skip moving sizing exp obj escape str fired dbl acceptable debug is nc normal objects connect arrived moved butt
vtrack pushed collapse sel virtual files""").split())


def split_lower(name):
    """The name cut into known words (fewest pieces), or None."""
    best = [None] * (len(name) + 1)
    best[0] = []
    for end in range(1, len(name) + 1):
        for start in range(end):
            piece = name[start:end]
            if best[start] is not None and (piece in WORDS or piece.isdigit()):
                if best[end] is None or len(best[start]) + 1 < len(best[end]):
                    best[end] = best[start] + [piece]
    return best[len(name)]


def words_of(name):
    if name != name.lower():
        return [part.lower() for part in re.findall(r"[A-Z]+(?![a-z])|[A-Z]?[a-z]+|\d+", name)] or [name]
    return split_lower(name) or [name]


def english(kind, name):
    if kind == "E":
        words = words_of(name[2:] if name.startswith("on") else name)
        return "Occurs on " + " ".join(words) + "."
    words = words_of(name)
    if kind == "M":
        return " ".join(words).capitalize() + "."
    return "The " + " ".join(words) + " setting."


def describe(kind, name, language):
    table = {"E": EVENTS, "M": METHODS, "P": PROPERTIES}[kind]
    texts = table.get(name)
    if texts:
        return texts[language]
    return english(kind, name)


def read_members(lines):
    classes = []
    for line in lines:
        parts = line.rstrip("\n").split("\t")
        if len(parts) != 3:
            continue
        name, kind, value = parts
        if kind == "C":
            classes.append((name, int(value), {"E": [], "M": [], "P": []}))
        elif classes and classes[-1][0] == name and kind in "EMP":
            classes[-1][2][kind].append(value)
    return classes


def member_block(tag, element, kind, names, language):
    if not names:
        return "<%s/>\n" % tag
    rows = ['<%s id="%s"><comments>%s</comments></%s>' % (element, escape(n, {'"': "&quot;"}),
                                                        escape(describe(kind, n, language)), element)
            for n in names]
    return "<%s>\n%s\n</%s>\n" % (tag, "\n".join(rows), tag)


def catalogue(classes, code, language):
    out = ['<?xml version="1.0" encoding="utf-8"?>\n<root lang="%s">\n' % code]
    for name, group, members in classes:
        out.append('<Component id="%s.%s">\n' % (GROUPS.get(group, "Objects"), escape(name, {'"': "&quot;"})))
        out.append(member_block("Events", "Event", "E", members["E"], language))
        out.append(member_block("Methods", "Method", "M", members["M"], language))
        out.append(member_block("Properties", "Property", "P", members["P"], language))
        out.append("</Component>\n")
    out.append("</root>\n")
    return "".join(out)


def main(argv):
    if len(argv) == 3 and argv[1] == "--members":
        with open(argv[2], encoding="utf-8") as listing:
            lines = listing.readlines()
    elif len(argv) == 2:
        build = os.path.abspath(argv[1])
        subprocess.run(["cmake", "--build", build, "--target", "lumide_class_members", "lumwidgets", "lumsheet",
                        "lumplot"], check=True)
        env = dict(os.environ, ASAN_OPTIONS="detect_leaks=0")
        lines = subprocess.run([os.path.join(build, "bin", "lumide_class_members"), os.path.join(build, "lib")],
                               check=True, capture_output=True, text=True, env=env).stdout.splitlines()
    else:
        sys.exit(__doc__)
    classes = read_members(lines)
    if not classes:
        sys.exit("no classes listed")
    os.makedirs(os.path.join(HERE, "HTML"), exist_ok=True)
    for language, (code, resource) in enumerate(LANGUAGES):
        with open(os.path.join(HERE, "HTML", "%d.xml" % resource), "w", encoding="utf-8", newline="\n") as out:
            out.write(catalogue(classes, code, language))


if __name__ == "__main__":
    main(sys.argv)
