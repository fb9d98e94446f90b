#!/usr/bin/python3
"""Lists the elements of an XML file in document order, one line each:
depth, qualified name, then each attribute as name=value in document order
(namespace declarations left out). Reads with python3-lxml (blank text
dropped, no entities resolved, no network) or with xml.dom.minidom, as the
first argument says, so that the runtime's DOM can be held against both."""
import sys


def lxml_lines(path):
    from lxml import etree
    parser = etree.XMLParser(remove_blank_text=True, resolve_entities=False, no_network=True, load_dtd=False)
    root = etree.parse(path, parser).getroot()
    out = []

    def qualified(node, key):
        name = etree.QName(key)
        if name.namespace is None:
            return name.localname
        for prefix, uri in node.nsmap.items():
            if uri == name.namespace and prefix:
                return prefix + ":" + name.localname
        return name.localname

    def walk(node, depth):
        if not isinstance(node.tag, str):
            return
        tag = (node.prefix + ":" if node.prefix else "") + etree.QName(node).localname
        attrs = ["%s=%s" % (qualified(node, k), v) for k, v in node.attrib.items()]
        out.append(" ".join([str(depth), tag] + attrs))
        for child in node:
            walk(child, depth + 1)

    walk(root, 0)
    return out


def minidom_lines(path):
    from xml.dom import minidom
    doc = minidom.parse(path)
    out = []

    def walk(node, depth):
        attrs = ["%s=%s" % (k, v) for k, v in node.attributes.items() if k != "xmlns" and not k.startswith("xmlns:")]
        out.append(" ".join([str(depth), node.tagName] + attrs))
        for child in node.childNodes:
            if child.nodeType == child.ELEMENT_NODE:
                walk(child, depth + 1)

    walk(doc.documentElement, 0)
    return out


if __name__ == "__main__":
    lines = lxml_lines(sys.argv[2]) if sys.argv[1] == "lxml" else minidom_lines(sys.argv[2])
    sys.stdout.write("".join(line + "\n" for line in lines))
