#include "letters/TemplateCatalogue.h"

QList<TemplateText> miscTemplates()
{
    return {};
}
