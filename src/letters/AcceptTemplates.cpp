#include "letters/TemplateCatalogue.h"

QList<TemplateText> acceptTemplates()
{
    return {};
}
