#include "letters/TemplateCatalogue.h"

QList<TemplateText> complimentTemplates()
{
    return {};
}
