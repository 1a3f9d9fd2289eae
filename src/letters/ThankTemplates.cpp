// Letter templates of the Thank category, thank-you
// letters for advice, service, care, work, praise and volunteering.
// Each text is kept in its source form (see templateText): a line "~~~"
// marks where one write of a long text ends and the next begins.
#include "letters/TemplateCatalogue.h"

QList<TemplateText> thankTemplates()
{
    return {
        templateText(QStringLiteral("Advice..."), {TemplateMode::Letters}, R"T(
Thank someone for accepting your advice or recommendation
Letter 1:
I was delighted to hear that you followed my advice and bought a home of your own instead of renting for another year. Many young people think owning a house is out of reach, but you proved that with careful saving and a sensible choice it is possible. Your new home is affordable, it is in a good neighborhood, and its value is likely to grow over the years. I wish you many happy years there.
Letter 2:
Thank you for taking my advice and joining our payroll savings plan. It may seem like a small step now, but a little set aside from every paycheck adds up faster than most people expect. By the time you need it for a car, a home or an emergency, you will have a fund that you hardly noticed building. I am glad to see a new employee start out so wisely, and sure you will not regret it.
Letter 3:
I was pleased to learn that XX has decided to try the four-day working week I recommended last spring. Your employees will welcome the longer weekends, and I believe you will soon see fewer absences, better morale and no loss of output. Thank you for trusting my judgment on such an important change. Let me know how the first months go; I would be glad to help with any adjustments.
Letter 4:
Thank you for following my suggestion and installing an air filtration system in your workshop. The dust from sanding and sawing is a real danger to the lungs, and your workers will breathe easier. Cleaner air also means less dust on your finished pieces and longer life for your tools. I appreciate your concern for your staff and your readiness to act so quickly.
)T"),
        templateText(QStringLiteral("Advice..."), {TemplateMode::Sentences}, R"T(
Sentences
1. Thank the reader for following your advice or acting on your recommendation.
Thank you for putting the new procedures into practice so quickly. The whole office has noticed the difference already.
I am grateful that you made the changes I recommended in my report. It cannot have been easy to rearrange the whole schedule.
Thank you for taking the advice of the reviewers so seriously, even where it meant rewriting whole chapters.
I appreciate your decision to drop the Your_City proposal as I suggested. I know how much work you had already put into it.
Thank you for agreeing to talk with the other party before taking legal action. It shows sound judgment.
I was pleased to learn that my suggestions worked so well for you and your staff.
2. Reinforce the benefits the reader will gain through this action.
The new procedures will save your department many hours each month, with fewer errors.
These changes should cut your costs and make your daily work easier.
Your revised manuscript will be much stronger for it, and the publisher will see that.
A friendly talk may settle the matter without the cost and strain of a lawsuit.
You will soon see the results in your sales figures.
3. Close with a word reassurance.
I am confident that you have made the right decision for your company.
Please call me if any questions come up along the way. I will be glad to help.
You can count on my help whenever you need it.
I have no doubt that this step will serve you well.
I believe time will show that your choice was a wise one.
I will be glad to hear how things turn out.
Once again, thank you for your trust.
)T"),
        templateText(QStringLiteral("Advice..."), {TemplateMode::Phrases}, R"T(
Phrases
1. Thank the reader for following your advice or acting on your recommendation.
Acting so promptly on my advice
Appreciate your decision to
Following my recommendation so closely
Glad you decided to
Good to hear that you
Grateful that you listened
I am delighted that you
I was pleased to learn that
It was good of you to
Many thanks for trusting
My sincere thanks for
Pleased that my suggestion
So glad you chose to
Thank you for accepting
Thank you for putting into practice
Thanks for giving my idea a try
Thanks for taking the time to
Very wise of you to
We appreciate your willingness
Your decision to follow
~~~
Your trust in my judgment
2. Reinforce the benefits the reader will gain through this action.
A real improvement in
A step in the right direction
Better results for everyone
Bound to pay off in the end
Cut your costs considerably
Far fewer problems down the road
Great savings of time and money
In the long run you will find
It will make your work easier
Less worry and more time
Make a real difference
More satisfied customers
Peace of mind for you and your family
Save you many hours
Should increase your profits
Stronger than before
The benefits will be clear
Will help you avoid
Will improve the quality of
~~~
Will soon show in
You will soon see
3. Close with a word reassurance.
All will go well, I am sure
Call me any time
Confident that you chose wisely
Count on my help at any time
Do not hesitate to ask
Feel free to call on me
Glad to be of help
I am sure you will not regret
I have no doubt that
I will be happy to assist
If any questions come up
Let me know how things go
No need to worry about
Please keep me informed
Rest assured that
Should you need anything else
The right decision for everyone concerned
Time will prove you right
We stand behind you
You are on the right track
You made a wise choice
)T"),
    };
}
