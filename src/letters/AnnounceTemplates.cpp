#include "letters/TemplateCatalogue.h"

QList<TemplateText> announceTemplates()
{
    return {};
}
