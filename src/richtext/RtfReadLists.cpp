#include "richtext/ListMarkers.h"
#include "richtext/RtfReaderParts.h"

namespace rtf::reader {

// Bullets change shape with depth, as word processors show them.
static int bulletStyle(int level)
{
    static const int shapes[3] = {QTextListFormat::ListDisc, QTextListFormat::ListCircle, QTextListFormat::ListSquare};
    return shapes[qBound(0, level, kMaxListLevels - 1) % 3];
}

static int styleOfNfc(int nfc, int level)
{
    switch (nfc) {
    case 1: return QTextListFormat::ListUpperRoman;
    case 2: return QTextListFormat::ListLowerRoman;
    case 3: return QTextListFormat::ListUpperAlpha;
    case 4: return QTextListFormat::ListLowerAlpha;
    case 23: return bulletStyle(level);
    case 255: return 0;
    default: return QTextListFormat::ListDecimal;
    }
}

static bool isBullet(int kind)
{
    return kind == QTextListFormat::ListDisc || kind == QTextListFormat::ListCircle
        || kind == QTextListFormat::ListSquare;
}

// The number style and number a list marker's text shows ("5.", "(c)",
// "iv."), or {0, 1} when it shows no number.
static QPair<int, int> markerNumber(const QString &marker)
{
    QString t;
    for (const QChar ch : marker)
        if (ch.isLetterOrNumber() && ch.unicode() < 0x80)
            t += ch;
        else if (!t.isEmpty())
            break;
    if (t.isEmpty() || t.size() > 6)
        return {0, 1};
    bool ok = false;
    if (const int n = t.toInt(&ok); ok)
        return {QTextListFormat::ListDecimal, qBound(0, n, 32767)};
    const QString roman = t.toLower();
    if (roman.size() > 1 || roman == QLatin1String("i")) {
        static const QString numerals = QStringLiteral("ivxlc");
        static const int values[] = {1, 5, 10, 50, 100};
        int n = 0, prev = 0;
        for (int i = roman.size() - 1; i >= 0; --i) {
            const int at = int(numerals.indexOf(roman[i]));
            if (at < 0)
                return {0, 1};
            const int v = values[at];
            n += v < prev ? -v : v;
            prev = qMax(prev, v);
        }
        return {t[0].isUpper() ? QTextListFormat::ListUpperRoman : QTextListFormat::ListLowerRoman, qMax(1, n)};
    }
    if (t.size() == 1 && t[0].isLetter())
        return {t[0].isUpper() ? QTextListFormat::ListUpperAlpha : QTextListFormat::ListLowerAlpha,
                t[0].toLower().unicode() - 'a' + 1};
    return {0, 1};
}

// The bullet shape a list marker's text shows, 0 when it is no bullet
// we know (the marker's font decides what Symbol and Wingdings show).
static int bulletOfMarker(const QString &marker)
{
    for (const QChar ch : marker) {
        switch (ch.unicode()) {
        case 0x2022: case 0x00B7: case 0x25CF: case 0xF0B7: return QTextListFormat::ListDisc;
        case 0x25E6: case 0x25CB: case 'o': case 0xF06F: return QTextListFormat::ListCircle;
        case 0x25AA: case 0x25A0: case 0x00A7: case 0xF0A7: return QTextListFormat::ListSquare;
        default: break;
        }
    }
    return 0;
}

// A marker's text as a label's prefix or suffix: without control characters.
static QString labelText(const QString &text)
{
    QString out;
    for (const QChar ch : text)
        if (ch.unicode() >= 0x20)
            out += ch;
    return out;
}

// The texts around the number of a list level's \leveltext (its first
// character the length, then text and the levels' places, \'00 to \'08):
// "(" and ")" of "\'03(\'00)". Numbers of the levels above ("1.1.")
// Qt's lists cannot show: the text before the first place and after the
// last is taken. False for a text without a number (a bullet).
static bool levelLabel(const QString &leveltext, QString *prefix, QString *suffix)
{
    if (leveltext.isEmpty())
        return false;
    const int len = int(qMin<qsizetype>(leveltext.at(0).unicode(), leveltext.size() - 1));
    const QString body = leveltext.mid(1, len);
    qsizetype first = -1, last = -1;
    for (qsizetype i = 0; i < body.size(); ++i)
        if (body.at(i).unicode() < kMaxListLevels) {
            if (first < 0)
                first = i;
            last = i;
        }
    if (first < 0)
        return false;
    *prefix = labelText(body.left(first));
    *suffix = labelText(body.mid(last + 1));
    return true;
}

// The texts around the number a paragraph's own marker (\listtext) shows:
// "(" and ")" of "(c)".
static bool markerLabel(const QString &marker, QString *prefix, QString *suffix)
{
    qsizetype from = -1, to = -1;
    for (qsizetype i = 0; i < marker.size(); ++i) {
        const QChar ch = marker.at(i);
        if (ch.isLetterOrNumber() && ch.unicode() < 0x80) {
            if (from < 0)
                from = i;
            to = i + 1;
        } else if (from >= 0) {
            break;
        }
    }
    if (from < 0)
        return false;
    *prefix = labelText(marker.left(from)).trimmed();
    *suffix = labelText(marker.mid(to)).trimmed();
    return true;
}

// --- list markers -------------------------------------------------------
// The text of a list level (\leveltext) or of a classic bullet (\pntxtb)
// names the bullet shown; the rest of these groups is not read.
bool Reader::markerWord(const QByteArray &w, int id, bool hasParam, int param)
{
    State &st = top();
    if (st.dest == DMarker) {
        if (id == WU && hasParam) {
            const int u = param < 0 ? param + 65536 : param;
            if (m_marker.size() < kMaxMarker && u > 0 && u <= 0xFFFF)
                m_marker += QChar(char16_t(u));
            m_ucSkip = st.uc;
        }
        return true;
    }
    if (id == WSkipDest && m_overflow == 0
        && ((st.dest == DListTable && w == "leveltext") || (st.dest == DPn && (w == "pntxtb" || w == "pntxta"))
            || (st.dest == DText && w == "listtext" && m_stack.size() > 2))) {
        m_marker.clear();
        m_markerAfter = w == "pntxta";
        st.dest = DMarker;
        return true;
    }
    return false;
}

void Reader::endMarker()
{
    State &st = top();
    if (st.dest == DText) {
        m_paraMarker = m_marker; // the paragraph's own marker (\listtext)
        m_marker.clear();
        return;
    }
    const int bullet = bulletOfMarker(m_marker);
    if (st.dest == DPn) {
        if (m_markerAfter) {
            st.pnAfter = labelText(m_marker);
        } else {
            st.pnBullet = bullet;
            st.pnBefore = labelText(m_marker);
        }
    } else if (st.dest == DListTable && !m_lists.isEmpty()) {
        ListDef &l = m_lists.last();
        const int lv = qMax(0, l.levels - 1);
        if (lv < kMaxListLevels) {
            l.bullet[lv] = bullet;
            l.labelled[lv] = levelLabel(m_marker, &l.prefix[lv], &l.suffix[lv]);
        }
    }
    m_marker.clear();
}

// The list override (\ls) a paragraph names, and the list it overrides.
const Override *Reader::overrideOf(const ParaProps &p) const
{
    if (!p.ls)
        return nullptr;
    for (const Override &o : m_overrides)
        if (o.ls == p.ls)
            return &o;
    return nullptr;
}

const ListDef *Reader::listDefOf(const ParaProps &p) const
{
    const Override *o = overrideOf(p);
    if (!o)
        return nullptr;
    for (const ListDef &l : m_lists)
        if (l.id == o->listId)
            return &l;
    return nullptr;
}

// Which list a paragraph's items count in. Overrides of one list that do
// not start it again number as that one list, as word processors count
// them; an override that starts it again (\listoverridestartat), or a
// reference the tables do not describe, is a list of its own.
qint64 Reader::listKey(const ParaProps &p) const
{
    const Override *o = overrideOf(p);
    if (!o || !listDefOf(p) || o->start[qBound(0, p.ilvl, kMaxListLevels - 1)] >= 0)
        return p.ls;
    return (qint64(1) << 32) + o->listId;
}

// The texts around a numbered paragraph's number, where they are not Qt's
// own (none before, a full stop after): "(" and ")" of "(II)", ")" of "c)".
void Reader::listLabel(const ParaProps &p, QTextListFormat &lf) const
{
    QString prefix, suffix;
    bool known = false;
    if (p.list) {
        prefix = p.pnBefore;
        suffix = p.pnAfter;
        known = true;
    } else if (const ListDef *l = listDefOf(p)) {
        const int lv = qBound(0, p.ilvl, kMaxListLevels - 1);
        if (l->labelled[lv]) {
            prefix = l->prefix[lv];
            suffix = l->suffix[lv];
            known = true;
        }
    } else {
        known = markerLabel(m_paraMarker, &prefix, &suffix);
    }
    if (known && (!prefix.isEmpty() || suffix != QLatin1String("."))) {
        // As much as a level's text holds beside its length and number, read
        // back: the label written there comes back whole.
        constexpr qsizetype room = kMaxMarker - 2;
        prefix.truncate(room);
        suffix.truncate(room - prefix.size());
        lf.setNumberPrefix(prefix);
        lf.setNumberSuffix(suffix);
    }
}

// The list style of a paragraph: 0 outside lists, else a
// QTextListFormat::Style. A reference to a list we do not know shows as
// bullets, the text being what matters.
int Reader::listKindOf(const ParaProps &p)
{
    if (p.list)
        return p.list;
    if (!p.ls)
        return 0;
    if (const ListDef *l = listDefOf(p)) {
        const int lv = qBound(0, p.ilvl, kMaxListLevels - 1);
        if (l->nfc[lv] == 23 && l->bullet[lv])
            return l->bullet[lv];
        return styleOfNfc(l->nfc[lv], p.ilvl);
    }
    // A list the tables do not describe: what its marker shows ("o" is
    // a bullet, "o." a letter).
    const int bullet = bulletOfMarker(m_paraMarker);
    if (bullet && !m_paraMarker.contains(QLatin1Char('.')) && !m_paraMarker.contains(QLatin1Char(')')))
        return bullet;
    if (const int style = markerNumber(m_paraMarker).first)
        return style;
    if (bullet)
        return bullet;
    return bulletStyle(p.ilvl);
}

// The number the first item of a paragraph's list carries.
int Reader::listStartOf(const ParaProps &p) const
{
    if (p.list)
        return p.pnStart;
    const int lv = qBound(0, p.ilvl, kMaxListLevels - 1);
    if (const Override *o = overrideOf(p); o && o->start[lv] >= 0)
        return o->start[lv];
    if (const ListDef *l = listDefOf(p))
        return l->start[lv];
    return markerNumber(m_paraMarker).second;
}

// The list a paragraph goes in: one open at its level that it continues
// (its format, `bf`, then carries that list), or a new one startList makes
// once the format is set.
ListPlace Reader::joinList(const ParaProps &p, QTextBlockFormat &bf)
{
    const int kind = listKindOf(p);
    const int level = qBound(0, p.ilvl, kMaxListLevels - 1);
    // A paragraph outside lists, or at a shallower level, ends the
    // deeper lists: a later item there starts a list of its own.
    if (!kind || !m_prevInList)
        m_levelCount = 0;
    else if (m_levelCount > level + 1)
        m_levelCount = level + 1;
    ListLevel *at = level < m_levelCount ? &m_levels[level] : nullptr;
    bool continues = false;
    const qint64 key = listKey(p);
    if (kind)
        continues = at && at->list && at->kind == kind && at->key == key
            && (!isBullet(kind) || at->items < kMaxBulletsPerList);
    // A numbered list the document interrupted (the same \ls after other
    // paragraphs or another list) goes on counting where it stopped.
    if (kind && !continues && p.ls && level == 0 && !isBullet(kind)) {
        const auto known = m_lsLists.constFind(key);
        if (known != m_lsLists.constEnd() && known.value().list && known.value().kind == kind) {
            m_levels[0] = known.value();
            m_levelCount = 1;
            at = &m_levels[0];
            continues = true;
        }
    }
    // The marker stands in the hanging room: the text starts at the
    // left indent, as other word processors place it.
    if (kind && p.fi < 0) {
        bf.setTextIndent(0);
        bf.setProperty(ListFirstIndentProperty, p.fi / 15.0);
    }
    // Joining a list costs the list's length (Qt marks all its items
    // changed), so a long list built item by item takes the square of its
    // length. The new block is already in the list it continues (it took
    // the previous block's format): the format goes in with the list's
    // index at once, with no leaving and joining again. Bullets, which
    // need no count, go in lists of a bounded length: they show and save
    // the same.
    if (continues) {
        bf.setObjectIndex(at->list->objectIndex());
        ++at->items;
    }
    if (continues && level == 0 && p.ls)
        m_lsLists.insert(key, *at);
    return {kind, level, continues};
}

// A new list for the paragraph at the cursor, its format already set.
void Reader::startList(const ParaProps &p, const ListPlace &place)
{
    const int kind = place.kind, level = place.level;
    QTextListFormat lf;
    const int start = isBullet(kind) ? 1 : listStartOf(p);
    setListStyle(lf, QTextListFormat::Style(kind), start);
    if (numberedStyle(kind))
        listLabel(p, lf);
    // The paragraph's own indent places the list; a nested level
    // whose paragraph has none is indented by its depth. An outermost
    // list whose marker would stand left of the text's edge (no left
    // indent, or a hanging room wider than it) is shown one step in, so
    // its numbers are seen; the file keeps its own indents.
    const bool noRoom = p.li <= 0 || p.li + qMin(p.fi, 0) < 0;
    lf.setIndent(level && !p.li ? level : !level && noRoom ? 1 : 0);
    if (level)
        lf.setProperty(ListLevelProperty, level);
    for (int k = m_levelCount; k < level; ++k)
        m_levels[k] = ListLevel(); // levels skipped over hold no list
    m_levels[level].list = m_cursor.createList(lf);
    m_levels[level].kind = kind;
    m_levels[level].items = 1;
    m_levels[level].key = listKey(p);
    if (p.ls && level == 0)
        m_lsLists.insert(m_levels[0].key, m_levels[0]);
    m_levelCount = level + 1;
    m_blockFormat = m_cursor.blockFormat(); // now with the new list's index
}

// A classic list's group (\pn) ended: the paragraph it stands in is an item.
void Reader::endPnGroup(const State &closing)
{
    ParaProps &p = top().p;
    p.ilvl = closing.pnLevel;
    p.list = closing.pnKind == 1 ? (closing.pnBullet ? closing.pnBullet : bulletStyle(closing.pnLevel))
                                 : closing.pnStyle ? closing.pnStyle : int(QTextListFormat::ListDecimal);
    p.pnStart = closing.pnStart;
    p.pnBefore = closing.pnBefore;
    p.pnAfter = closing.pnAfter;
}

// Words of the list table, the list override table and a classic list's
// group (\pn).
bool Reader::listWord(int id, int param)
{
    State &st = top();
    switch (st.dest) {
    case DPn:
        switch (id) {
        case WPnlvlblt: st.pnKind = 1; st.pnLevel = 0; break;
        case WPnlvlbody: st.pnKind = 2; st.pnLevel = 0; break;
        case WPnlvl: st.pnKind = 2; st.pnLevel = qBound(0, param - 1, kMaxListLevels - 1); break;
        case WPnlvlcont: st.pnKind = 0; break;
        case WPndec: st.pnStyle = QTextListFormat::ListDecimal; break;
        case WPnucrm: st.pnStyle = QTextListFormat::ListUpperRoman; break;
        case WPnlcrm: st.pnStyle = QTextListFormat::ListLowerRoman; break;
        case WPnucltr: st.pnStyle = QTextListFormat::ListUpperAlpha; break;
        case WPnlcltr: st.pnStyle = QTextListFormat::ListLowerAlpha; break;
        case WPnstart: st.pnStart = qBound(0, param, 32767); break;
        default: break;
        }
        return true;
    case DListTable:
        if (id == WList && m_lists.size() < kMaxTableEntries)
            m_lists.append(ListDef());
        else if (id == WListlevel && !m_lists.isEmpty())
            ++m_lists.last().levels;
        else if (id == WLevelnfc && !m_lists.isEmpty()) {
            ListDef &l = m_lists.last();
            const int lv = qMax(0, l.levels - 1);
            if (lv < kMaxListLevels && l.nfc[lv] < 0)
                l.nfc[lv] = param;
        }
        else if (id == WListid && !m_lists.isEmpty())
            m_lists.last().id = param;
        else if (id == WLevelstartat && !m_lists.isEmpty()) {
            ListDef &l = m_lists.last();
            const int lv = qMax(0, l.levels - 1);
            if (lv < kMaxListLevels)
                l.start[lv] = qBound(0, param, 32767);
        }
        return true;
    case DListOverride:
        if (id == WListoverride && m_overrides.size() < kMaxTableEntries)
            m_overrides.append(Override());
        else if (m_overrides.isEmpty())
            return true;
        else if (id == WListid)
            m_overrides.last().listId = param;
        else if (id == WLs)
            m_overrides.last().ls = param;
        else if (id == WLfolevel) {
            // One level of the list, first to last, each as it is overridden.
            Override &o = m_overrides.last();
            ++o.levels;
            o.startAt = false;
            o.levelStart = -1;
        } else if (id == WListoverridestartat || id == WLevelstartat) {
            // The level starts again where both are said, in either order.
            Override &o = m_overrides.last();
            if (id == WListoverridestartat)
                o.startAt = true;
            else
                o.levelStart = qBound(0, param, 32767);
            const int lv = o.levels - 1;
            if (o.startAt && o.levelStart >= 0 && lv >= 0 && lv < kMaxListLevels)
                o.start[lv] = o.levelStart;
        }
        return true;
    default:
        return false;
    }
}

} // namespace rtf::reader
