#pragma once
#include <QList>
#include <QString>
#include <QStringList>

// The kinds of text a topic offers; the numbers are the index of the
// window's kind buttons.
enum class TemplateMode { Letters = 0, Sentences = 1, Phrases = 2 };

// A root node of the catalogue tree.
struct TemplateCategory {
    QString key;   // "cvor0" .. "cvor5"
    QString text;  // the node's label
    int image = 9;
};

// A child node; its text is also the key its texts are found by.
struct TemplateTopic {
    QString text;
    QString parentKey;
    int image = 4;
};

// One distinct text of the catalogue, held once and shown for one or more
// kinds of one topic.
struct TemplateText {
    enum class Write {
        Whole,   // each run is appended by setting the box's whole text
        Pieces   // the box is emptied and each run inserted at the caret,
                 // the colour set to black between two insertions
    };
    QString topic;               // exact text of the topic node
    QList<TemplateMode> kinds;   // the kinds it is shown for
    QStringList runs;            // runs of whole lines; joined, the text
    Write write = Write::Whole;

    QString text() const { return runs.join(QString()); }
};

// Builds a text from its source form: UTF-8 with LF line ends, where a
// line holding only "~~~" ends one write and starts the next, and one LF
// right at the start is dropped (so a raw string can begin on its own
// line). Every LF becomes CR LF.
TemplateText templateText(const QString &topic, const QList<TemplateMode> &kinds, const char *source,
                          TemplateText::Write write = TemplateText::Write::Whole);

// Texts of each category, one file each. Every text ends with CR LF.
QList<TemplateText> coverLetterTemplates();
QList<TemplateText> acceptTemplates();
QList<TemplateText> announceTemplates();
QList<TemplateText> thankTemplates();
QList<TemplateText> complimentTemplates();
QList<TemplateText> miscTemplates();

// One node of the catalogue tree as the window adds it: a category has a key
// and no parent, a topic names its category's key as its parent.
struct TemplateNode {
    QString key;        // "cvor0" .. "cvor5"; empty for a topic
    QString parentKey;  // empty for a category
    QString text;
    int image = 0;      // 1-based place in the tree's image list
};

// The fixed catalogue: the tree and the route from a node and a kind to a
// text. Nothing in it changes while the program runs.
namespace TemplateCatalogue {
// The six categories and forty topics, in tree order.
const QList<TemplateCategory> &categories();
const QList<TemplateTopic> &topics();
// All distinct texts (109 once every category is filled).
const QList<TemplateText> &texts();
// The text for a node's text and a kind: exact, case-sensitive match of a
// topic; nullptr for a category node or any other text.
const TemplateText *find(const QString &nodeText, TemplateMode mode);
// The same rule over a given list of texts.
const TemplateText *find(const QList<TemplateText> &list, const QString &nodeText, TemplateMode mode);
// The 46 nodes in the order they are added to the tree: each category
// followed by its topics.
const QList<TemplateNode> &nodes();
}
