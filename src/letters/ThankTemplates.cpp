#include "letters/TemplateCatalogue.h"

QList<TemplateText> thankTemplates()
{
    return {};
}
