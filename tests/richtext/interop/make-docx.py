#!/usr/bin/env python3
# Writes word-processor.docx (Office Open XML, by hand, with the standard
# library alone): lists with their own labels ("c)", "(II)", "1)"), a list
# started again at five, a list with no left indent, a second section on a
# landscape page with its own margins, bookmarks and links to them.
# With --table, a document holding a table in the form Word writes it
# (grid, cell widths, table borders; the grid two one-inch columns wider
# than the rows' cells, which each row leaves empty after them) instead.
# usage: make-docx.py OUTPUT [--table]
import sys
import zipfile

W = 'xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main"'
R = 'xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"'


def level(fmt, text, start=1, left=720, hanging=360):
    return (f'<w:lvl w:ilvl="0"><w:start w:val="{start}"/><w:numFmt w:val="{fmt}"/><w:lvlText w:val="{text}"/>'
            f'<w:lvlJc w:val="left"/><w:pPr><w:ind w:left="{left}" w:hanging="{hanging}"/></w:pPr></w:lvl>')


lists = [
    level('lowerLetter', '%1)', start=3),
    level('upperRoman', '(%1)', start=2),
    level('decimal', '%1)'),
    level('decimal', '%1.'),
    level('decimal', '%1.', left=0, hanging=0),
]
numbering = f'<?xml version="1.0" encoding="UTF-8" standalone="yes"?><w:numbering {W}>'
for i, lvl in enumerate(lists):
    numbering += f'<w:abstractNum w:abstractNumId="{i}"><w:multiLevelType w:val="singleLevel"/>{lvl}</w:abstractNum>'
for i in range(len(lists)):
    numbering += f'<w:num w:numId="{i + 1}"><w:abstractNumId w:val="{i}"/></w:num>'
# The decimal list again, started at five.
numbering += ('<w:num w:numId="6"><w:abstractNumId w:val="3"/>'
              '<w:lvlOverride w:ilvl="0"><w:startOverride w:val="5"/></w:lvlOverride></w:num></w:numbering>')


def run(text):
    return f'<w:r><w:t xml:space="preserve">{text}</w:t></w:r>'


def para(content, num=None, section=None):
    ppr = ''
    if num:
        ppr += f'<w:numPr><w:ilvl w:val="0"/><w:numId w:val="{num}"/></w:numPr>'
    if section:
        ppr += section
    return f'<w:p>{"<w:pPr>" + ppr + "</w:pPr>" if ppr else ""}{content}</w:p>'


def link(place, text):
    return f'<w:hyperlink w:anchor="{place}">{run(text)}</w:hyperlink>'


letter = ('<w:sectPr><w:pgSz w:w="12240" w:h="15840"/>'
          '<w:pgMar w:top="1440" w:right="1440" w:bottom="1440" w:left="1440" w:header="720" w:footer="720" w:gutter="0"/></w:sectPr>')
wide = ('<w:sectPr><w:pgSz w:w="15840" w:h="12240" w:orient="landscape"/>'
        '<w:pgMar w:top="1080" w:right="720" w:bottom="1080" w:left="720" w:header="720" w:footer="720" w:gutter="0"/></w:sectPr>')
body = ''.join([
    para(run('Lists, pages and places: see ') + link('plans', 'the plans') + run(' and ') + link('end', 'the end') + run('.')),
    para(run('Item c'), 1), para(run('Item d'), 1),
    para(run('Roman two'), 2), para(run('Roman three'), 2),
    para(run('One paren'), 3), para(run('Two paren'), 3),
    para(run('Before one'), 4), para(run('Before two'), 4),
    para(run('Between them.')),
    para(run('Again five'), 6), para(run('Again six'), 6),
    para(run('Flush one'), 5), para(run('Flush two'), 5, section=letter),
    para('<w:bookmarkStart w:id="0" w:name="plans"/>' + run('Our plans') + '<w:bookmarkEnd w:id="0"/>'
         + run(' for the year, on a wide page.')),
    para(run('Middle text.')),
    para('<w:bookmarkStart w:id="1" w:name="end"/><w:bookmarkEnd w:id="1"/>' + run('The end.')),
])
if '--table' in sys.argv[2:]:
    def cell(text, width):
        return f'<w:tc><w:tcPr><w:tcW w:w="{width}" w:type="dxa"/></w:tcPr>{para(run(text))}</w:tc>'
    edges = ''.join(f'<w:{side} w:val="single" w:sz="4" w:space="0" w:color="auto"/>'
                    for side in ('top', 'left', 'bottom', 'right', 'insideH', 'insideV'))
    rows = [('Name', 'Town', 'Year'), ('Ada', 'London', '1843'), ('Grace', 'New York', '1952')]
    widths = (2000, 3000, 2000)
    body = (para(run('Above the table.'))
            + '<w:tbl><w:tblPr><w:tblW w:w="0" w:type="auto"/><w:tblBorders>' + edges + '</w:tblBorders>'
            + '<w:tblLook w:val="04A0"/></w:tblPr><w:tblGrid>'
            + ''.join(f'<w:gridCol w:w="{w}"/>' for w in widths + (1440, 1440)) + '</w:tblGrid>'
            + ''.join('<w:tr><w:trPr><w:gridAfter w:val="2"/></w:trPr>'
                      + ''.join(cell(t, w) for t, w in zip(r, widths)) + '</w:tr>' for r in rows)
            + '</w:tbl>' + para(run('Below the table.')))
    wide = letter
document = (f'<?xml version="1.0" encoding="UTF-8" standalone="yes"?><w:document {W} {R}><w:body>{body}{wide}'
            '</w:body></w:document>')
types = ('<?xml version="1.0" encoding="UTF-8" standalone="yes"?>'
         '<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">'
         '<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>'
         '<Default Extension="xml" ContentType="application/xml"/>'
         '<Override PartName="/word/document.xml" '
         'ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml"/>'
         '<Override PartName="/word/numbering.xml" '
         'ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.numbering+xml"/></Types>')
rels = ('<?xml version="1.0" encoding="UTF-8" standalone="yes"?>'
        '<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">'
        '<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" '
        'Target="word/document.xml"/></Relationships>')
document_rels = ('<?xml version="1.0" encoding="UTF-8" standalone="yes"?>'
                 '<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">'
                 '<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/numbering" '
                 'Target="numbering.xml"/></Relationships>')
with zipfile.ZipFile(sys.argv[1], 'w', zipfile.ZIP_DEFLATED) as z:
    for name, data in [('[Content_Types].xml', types), ('_rels/.rels', rels), ('word/document.xml', document),
                       ('word/_rels/document.xml.rels', document_rels), ('word/numbering.xml', numbering)]:
        z.writestr(zipfile.ZipInfo(name, date_time=(2020, 1, 1, 0, 0, 0)), data)
