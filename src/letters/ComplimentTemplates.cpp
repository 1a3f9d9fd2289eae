/*
 * Builds the compliment-letter catalogue as a list of `TemplateText` entries, using `templateText`
 * and `TemplateMode` from the included catalogue header. There are fifteen entries: five topics (a
 * chairperson or planner, an employee's family, a product or service supplier, a salesperson or
 * staff, and a speaker), each listed three times in a row. The three copies carry the modes
 * `Letters`, `Sentences` and `Phrases`, in that order. Each copy repeats the same title string and
 * passes a set holding just its one mode. Nothing is cached, so every call builds and returns a
 * new list.
 */
#include "letters/TemplateCatalogue.h"

// Letters that praise a person, a family, a team or a firm: for each topic
// sample letters, writing steps with sample sentences, and the same steps
// with short phrase openers. "~~~" lines split a long text into its writes.

QList<TemplateText> complimentTemplates()
{
    // The braced list becomes the returned `QList` in the order written. Each body is a raw string
    // delimited by `R"T(` and `)T"`, so quotes, apostrophes and parentheses in the letters need no
    // escaping, and a body ends only at the first `)T"`. Because of the line breaks after `R"T(`
    // and before `)T"`, each body starts and ends with a newline. Inside a body, the numbered
    // lines head the writing steps, and their sample sentences or phrases follow.
    return {
        templateText(QStringLiteral("Chairperson or planner..."), {TemplateMode::Letters}, R"T(
Compliment or praise a program chairperson or planner

Letter 1:

Congratulations on a truly outstanding conference. The presenters you chose were knowledgeable and engaging, and every topic on the agenda spoke directly to the challenges we face in our work. The arrangements were flawless as well: registration was very quick, the meeting rooms were comfortable, and the meals were simply excellent. Thank you for the many hours of planning it took to make it all look so easy.
Letter 2:

I have just returned from the regional conference in Your_City, and I want to thank you for planning such a worthwhile event. The workshops were practical and well paced, and I came away with several ideas that I have already put to use in my department. The speakers were first-rate, especially the closing panel. Please accept my compliments on a job very well done.
Letter 3:

On behalf of the board of directors, I want to thank the planning committee for a smoothly run annual shareholders' meeting. From the printed materials to the question period, every detail had been thought through, and the meeting started and ended right on schedule. Many shareholders told me it was the best meeting they had attended. Your careful work reflects well on all of us.
)T"),
        templateText(QStringLiteral("Chairperson or planner..."), {TemplateMode::Sentences}, R"T(
Sentences

1. Compliment the chairperson or planner on the event

Congratulations on an excellent conference. It was one of the best and most useful meetings I have ever attended.
You and your committee deserve high praise for a seminar that was both informative and thoroughly enjoyable.
The convention was a great success from start to finish, and much of the credit belongs to you.
Everyone I spoke with agreed that this year's annual meeting was the finest our association has held in years.
Thank you for planning such a well-organized and rewarding event.
Your hard work as program chairperson was evident in every session and every detail.
I want to compliment you on the smooth running of last week's seminar. It went off without a hitch.
2. Specifically mention something about the event that you appreciated

The information presented was current and practical, and I have already shared much of it with my staff.
The lectures were of a high standard, and the workshops gave us a welcome chance to practice what we had learned.
The location could not have been better. The hotel was comfortable, quiet and close to everything.
I especially appreciated the daily contact hour, when we could meet the presenters informally and ask them questions.
Your choice of XX as keynote speaker set exactly the right tone for the whole three-day conference.
The small workshop groups made it easy to ask questions and to exchange ideas with colleagues.
3. Express thanks and reaffirm the program's success
Thank you once more for all your efforts on our behalf.

Once again, congratulations on a successful program. You have set a high standard for those who follow.
I already look forward to next year's conference with great expectations.
Thank you for making the seminar such a worthwhile experience for all of us who attended.
Please pass my thanks on to everyone on your committee. They all did a wonderful job.
The success of the event is a credit to your careful planning and your attention to detail.
I am grateful for the time and care you gave to this program.
)T"),
        templateText(QStringLiteral("Chairperson or planner..."), {TemplateMode::Phrases}, R"T(
Phrases

1. Comliment the chairperson or planner on the event

A most rewarding conference
A real success
An outstanding job
Congratulations on a fine program
Deserve high praise
Everyone enjoyed it
Excellent planning
First-class organization
Flawlessly organized
It went off smoothly
Memorable event
One of the best
Planned with great care
Superb arrangements
The best in years
Thoroughly enjoyed the seminar
Truly a great convention
Well worth attending
Well-run meeting
Your hard work paid off
~~~
2. Specifically mention something about the event that you appreciated very worthwhile

A valuable exchange of ideas
An ideal site
Comfortable meeting rooms
Current and practical information
Daily contact hour
Excellent choice of speakers
Helpful handouts
Informative lectures
Lively panel discussions
Nicely paced
Practical workshops
Relevant topics
Right on schedule
Small working groups
Stimulating keynote speaker
Time to meet colleagues
Useful materials
Well-chosen topics
Worthwhile sessions
~~~
3. Express thanks and reaffirm the program's success

A credit to your committee
Congratulations again
Look forward to next year
Many thanks for your efforts
Please thank your committee
Thank you once again
Thanks for all your work
Your success is well deserved
)T"),
        templateText(QStringLiteral("Employee's family..."), {TemplateMode::Letters}, R"T(
Compliment or praise an employee's family for their contribution to the employee's success

Letter 1:

I am writing to tell you how much we value your daughter Anna. In her three years with us she has become one of the most capable and dependable and well-liked members of our accounting staff. She is accurate, patient with colleagues and always very willing to stay until a job is finished. Qualities like these are learned at home, and I want you to know that we see them every day. Thank you for the support you have given her; you have every reason to be proud of her.
Letter 2:

When your wife joined our company last spring, we knew that the new job would mean changes for your whole family: earlier mornings, new schedules and some travel. She has settled in wonderfully, and she tells us often that your encouragement made the move much easier. I would like to thank you and your children for adapting so generously. Your support has helped her get off to an excellent start, and we are very glad to have her with us. We hope to see all of you at our company picnic in August.
Letter 3:

For the past eight weeks Michael has worked long hours, many evenings and more than one weekend, to bring our newest product to market on time. I know that those hours were taken from the time he would have spent with you, and that you carried extra responsibilities at home while he was away. The launch was a success, and your patience made it possible. As a small token of our thanks, Michael will be given an extra week of paid leave this summer, to spend with all of you.
Letter 4:

I want to tell you what a valuable member of the XX team your son Daniel has become. Since he joined us two years ago, he has not let his disabilities stand in the way of anything he sets out to do. His careful work in the shipping department has cut our error rate by half, and his good humor lifts everyone around him. We know that your love and encouragement helped him get where he is today. Thank you for everything you have done for him, and for sharing him with us.
)T"),
        templateText(QStringLiteral("Employee's family..."), {TemplateMode::Sentences}, R"T(
Sentences

1. Name the employee and tell the family member how much you value him or her

I am writing to tell you how much we at XX value your husband's work. In his five years with us he has earned the respect and trust of everyone in the department and of many of our clients.
Your daughter has quickly become one of the most dependable members of our team. Her cheerful manner and her care for detail set a fine example for all of us, old and new alike.
I would like you to know that your son's contribution to our success this year has been outstanding. His ideas for the new filing system have saved the company both time and money.
Your wife is an exceptional manager. Her staff trust her judgment, and many of our customers ask for her by name when they call.
We are very fortunate to have someone of your father's experience and character with us. He is patient, fair and always willing to share what he knows.
It is a pleasure to work with someone as dedicated as your mother. She has been a steady and encouraging presence through a very demanding year of changes and new challenges.
2. Thank the family member or members for their part in the employee's performance

I know that a great deal of his success is owed to the support he receives at home, and I want to thank you for it.
The long hours and the travel this year were not easy for your family. Thank you for your patience and understanding while she was away so often.
Behind every good employee there is usually a supportive family. Please accept our sincere thanks for the important part you have played in her achievements.
Your encouragement has clearly helped him through a long and difficult project, and all of us at XX are grateful to you.
Thank you for sharing her with us during the busiest season of the year. We could not have done it without her, or without you.
We know that a job like this asks a lot of the whole family. Your support has made a real difference, and we thank you for it all, on behalf of everyone here.
)T"),
        templateText(QStringLiteral("Employee's family..."), {TemplateMode::Phrases}, R"T(
Phrases

1. Name the employee and tell the family member how much you value him or her

A credit to our company
A pleasure to work with
A real asset to the team
Always willing to help
An example to others
Dedicated and reliable
Earned our respect
Excellent judgment
Glad to have him
Highly valued
Loyal and hardworking
One of our best
Outstanding contribution
Popular with customers
Proud of her work
Respected by colleagues
Steady and dependable
Trusted by everyone
Worth her weight

~~~
2. Thank the family member or members for their part in the employee's performance

A supportive family
Accept our gratitude
Behind every success
Couldn't do it without you
Deeply grateful
Grateful for your patience
Helped make it possible
Many thanks to all of you
Our sincere thanks
Part of the team too
Shared in the success
Thank you for sharing him
Thanks for understanding
The long hours away
Through a demanding year
We owe you our thanks
With our warmest thanks
You made a real difference
Your encouragement at home
)T"),
        templateText(QStringLiteral("Product or service..."), {TemplateMode::Letters}, R"T(
Compliment or praise a product or service supplier

Letter 1:

I want to let you know how pleased we have been with the service your firm has given us over the past year. Your staff are courteous and knowledgeable, every order has arrived complete and on time, and our questions were answered the same day. Service like this is rare, and we have been happy to recommend XX to several of our business friends.

Letter 2:

Thank you for the splendid care your crew has given the grounds of our head office in Your_City this season. The lawns have never looked better, and the flower beds along the entrance have drawn compliments from visitors and staff alike. Your people work quietly and neatly, and it shows.

Letter 3:

I would like to thank you for your prompt deliveries over the last six months.
As you know, our plant runs on a tight production schedule, and we in turn have delivery dates of our own to keep with our customers. A single late shipment of parts can hold up a whole line. Thanks to your reliability, we have not lost a single hour of production since we began working with you,.

Letter 4:

Congratulations on the publication of your latest series of computer benchmarks.
Independent testing of this kind is of great value to our whole industry. Buyers can compare systems on equal terms, and manufacturers like us learn where our products stand and where they must improve. Your methods are careful and clear, and your results have earned the trust of readers and vendors alike.
Please accept our thanks for a thorough and fair piece of work.
)T"),
        templateText(QStringLiteral("Product or service..."), {TemplateMode::Sentences}, R"T(
Sentences

1. Tell the supplier that you are pleased with the service or product

We are very pleased with the service your company has given us this year.
Your new line of office furniture has exceeded all our expectations.
I want to compliment you on the quality of the work your crew did on our building.
Thank you for the excellent service we have received from XX since our opening.
The printing you did for our annual report was first-class in every way.
Our staff have been delighted with the new copiers you installed last month.
The workmanship on our new showroom is the finest we have seen.

2. Elaborate on the compliment

Your people were cooperative and flexible when our plans changed at the last minute, and nothing was too much trouble.
Your technicians went out of their way to finish the job ahead of schedule and to leave the site spotless.
The extra effort you made to meet our deadline did not go unnoticed.
Every question we asked was answered quickly and courteously.
It is a pleasure to deal with a firm that takes such pride in its work.

3. Add a final word of thanks

Thank you again for a job well done.
Many thanks for your excellent and friendly service.
We look forward to working with you again soon.
Please pass our thanks on to everyone on your staff.
You have our sincere appreciation.
)T"),
        templateText(QStringLiteral("Product or service..."), {TemplateMode::Phrases}, R"T(
Phrases

1. Tell the supplier that you are pleased with the service or product
A first-rate product
An excellent job
Beyond our expectations
Completely satisfied
Delighted with the results
Excellent workmanship
Exceptional quality
Extremely pleased
First-class service
Highly satisfied
Just what we needed
Outstanding service
Superb craftsmanship
The finest we have seen
Very happy with it all
We are most impressed
Well made and reliable
Worth every penny
~~~
2. Elaborate on the compliment
A pleasure to deal with
Ahead of schedule
Always courteous
Answered every question
Attention to detail
Cooperative and flexible
Delivered on time
Did not go unnoticed
Extra effort on our behalf
Friendly and efficient
Nothing was too much trouble
Prompt attention
Quick to respond
Reliable and consistent
Skilled technicians
Takes pride in its work
Went out of their way
Willing to adapt
~~~
3. Add a final word of thanks
A job well done
Again, our thanks
Congratulations on your work
Deeply appreciated
Gratefully yours
Keep up the good work
Many thanks for your services
Much appreciated
Our compliments to your staff
Our sincere appreciation
Please accept our thanks
Thank you again
Thank you for everything
Thanks once more
Thanks to all concerned
We appreciate your help
We are grateful for your care
We look forward to working with you
We will recommend you
With our thanks
With sincere gratitude
You have our thanks
)T"),
        templateText(QStringLiteral("Salesperson or staff..."), {TemplateMode::Letters}, R"T(
Compliment or praise a salesperson or a sales staff

Letter 1:

Congratulations to every member of the sales team on your figures for the spring season. You have beaten last year's results by nearly twenty percent, and you did it in a market that many of our competitors have found difficult. Your hard work, your persistence and your care for our customers made the difference. Well done, every one of you.

Letter 2:

Please pass my compliments on to your sales staff. I have just seen the quarterly report, and your people exceeded every one of their goals, some of them by a wide margin. I am sure that the regular training sessions you have held this year deserve much of the credit. It is clear that the time and effort you put into them have truly paid off.

Letter 3:

I want to tell you how much I admire your record this year. Month after month you have met your sales goals, and more often than not you have gone well beyond them. Your customers trust you because you listen to them and keep your promises. You are an example to the whole department, and we are proud to have you on the XX team.

Letter 4:

Congratulations on a most successful sales quarter. Your results are the best our region has seen in five years, and they came from steady, patient work rather than luck. The new accounts you opened in the north will benefit the company for years to come. Please accept my thanks and my warmest good wishes for the next quarter.

Letter 5:

Your knowledge of our products is remarkable, and I want you to know that it has not gone unnoticed. Your colleagues come to you when they have a difficult question, and customers often ask for you by name because they know you will give them a clear and accurate answer. That kind of expertise is worth a great deal to our company. Thank you for sharing it.
)T"),
        templateText(QStringLiteral("Salesperson or staff..."), {TemplateMode::Sentences}, R"T(
Sentences

1. Express a compliment or praise for good work done

Congratulations on your outstanding sales figures for the last quarter.
Your team has set a new record for the division, and we are all very proud of you.
I want to compliment you on the excellent results you achieved this year.
The sales report for March shows what a fine job your staff has been doing.
Your department has once again exceeded its quarterly goals. Well done, and thank you!
Please accept my congratulations on winning the regional sales award.
The new accounts you opened this spring are a real achievement for the team.
Your figures are the best we have seen since the product was launched.

2. Acknowledge the effort that produced the positive result

I know how many long hours, evenings and weekends went into these excellent results.
Your success is the product of real teamwork and careful planning.
It took persistence and patience to win back those customers.
The extra calls you made in a slow season clearly paid off, and our customers have noticed it.
Your training program has given every member of the staff new confidence.
Results like these come only from hard work and attention to the customer.

3. Express confidence in future successes

I am sure that next year will be even better, and I look forward to celebrating it with you.
With a team like yours, I have every confidence in the months ahead.
Keep up the good work; I look forward to more reports like this one.
I have no doubt that you will reach the new targets just as easily.
You have laid a solid foundation for continued growth in every one of our markets.
I know that we can count on you for further successes.
)T"),
        templateText(QStringLiteral("Salesperson or staff..."), {TemplateMode::Phrases}, R"T(
Phrases

1. Express a compliment or praise for good work done

A job well done
A new sales record
A record-breaking quarter
Ahead of target
An impressive performance
An outstanding year
Best results in the region
Congratulations on your success
Exceeded every goal
~~~
Excellent sales figures
Far beyond our expectations
First place in the division
Hats off to the whole team
Impressive results all round
Most successful quarter ever
My warmest congratulations
Proud of your achievement
Remarkable growth in sales
Superb effort by all
The finest results in years
Top performance this season
Well done, everyone
Winning the sales award
Won back old customers
Your figures speak for themselves
Your team set the pace
~~~
2. Acknowledge the effort that produced the positive result

A true team effort
All those extra calls
Careful planning paid off
Dedication to the customer
Determined and persistent
Evenings and weekends
Hard work and long hours
Knowledge of the product
Never gave up on a customer
No small achievement
Patience and persistence
Product of real teamwork
Result of regular training
Sheer hard work and skill
Thanks to your efforts
The effort really shows
Through a difficult season
Well-earned success
Working together as a team
Your commitment made the difference
~~~
3. Express confidence in future successes

A bright future ahead
Even better next year
Every confidence in you
I am sure you will succeed
Keep up the good work
Look forward to more good news
More successes to come
New targets within reach
No doubt of further success
On to the next quarter
Solid foundation for growth
The best is yet to come
We can count on you
Will reach new heights
With a team like yours
)T"),
        templateText(QStringLiteral("Speaker..."), {TemplateMode::Letters}, R"T(
Compliment or praise a speaker

Letter 1:

On behalf of everyone at XX, I want to thank you for your presentation at our dinner on Tuesday evening. Your remarks on the computers of the coming decade were truly thought-provoking and, just as important, easy to follow for those of us who are not engineers. Several of my colleagues have been discussing your predictions ever since. It was an evening well spent, and we are grateful that you found the time to join us.
Letter 2:

The members of our local history study group have asked me to thank you for your fascinating talk last month. Your slides of old maps and photographs brought the early days of our region to life, and your stories of the first settlers held everyone's attention from start to finish. Many members have told me it was the best talk we have had in years. We hope you will come back and speak to us again before long.
Letter 3:

Congratulations on your excellent talk at the symposium last week. You explained the new inventory system so clearly that even the most doubtful people in the room came away convinced of its benefits. Since then, our staff have found the system far easier to work with, and the handout you prepared has become our standard reference. Thank you for taking so much care to make a complex subject clear.
)T"),
        templateText(QStringLiteral("Speaker..."), {TemplateMode::Sentences}, R"T(
Sentences

1. Tell the speaker that you enjoyed his or here speech

I very much enjoyed your lecture at the library on Thursday evening.
Thank you for a most interesting and entertaining speech at our annual dinner.
Your talk to the Rotary Club last week was the highlight of our spring program.
I want to tell you how much I enjoyed your presentation at the spring trade fair.
Your address at the graduation ceremony was inspiring. Everyone is still talking about it.
It was a pleasure to hear you speak at the XX conference yesterday morning.
Your keynote speech set exactly the right tone for our convention.
Many of us found your lecture on Monday both informative and enjoyable.
~~~
2. Mention specifically what you liked about the speech or presentation and, if appropriate, describe how you have already benefited from it

Your examples were well chosen and made a difficult subject easy to understand.
I especially liked the way you used humor to make your points without taking anything away from them.
The slides and charts you showed were clear and to the point.
You spoke with great warmth, and the audience responded to it at once.
Your remarks on customer service were exactly what our staff needed to hear.
The practical advice you gave has already helped me to organize my own work better.
Since your talk, we have put several of your suggestions into practice at XX.
Your description of the new regulations answered many questions that had been troubling us.
I appreciated the time you took to answer questions after the talk.
Your personal stories brought the history of the region to life.
The handout you prepared has become a useful reference in our office.
You managed to cover a great deal of material without ever losing our attention.
Your talk has encouraged me to take up the subject again myself, after many years away from it.

~~~
3. Conclude by thanking the speaker

Thank you again for a memorable and most enjoyable evening.
We are most grateful that you found the time to speak to us.
Thank you for sharing your knowledge and experience with us.
I hope we will have the pleasure of hearing you again soon.
Please accept our sincere thanks for an excellent presentation.
Many thanks, again, for a talk that we will not soon forget.
)T"),
        templateText(QStringLiteral("Speaker..."), {TemplateMode::Phrases}, R"T(
Phrases

1. Tell the speaker that you enjoyed his or here speech

A delightful evening
A memorable address
A most enjoyable lecture
A pleasure to hear you speak
A real treat for the audience
An inspiring presentation
Captured our attention
Enjoyed every minute
Entertaining and informative
Everyone is still talking about it
Held the audience spellbound
Highlight of our program
Much enjoyed your talk
One of the best speeches
Set just the right tone
The audience loved it
Thoroughly enjoyed your speech
Truly stimulating talk
Very much enjoyed
Well received by all
Well worth hearing again
~~~
2. Mention specifically why you liked about the speech or presentation

Answered our questions patiently
Brought the subject to life
Clear and to the point
Covered a great deal of ground
Easy to follow from the start
Encouraged me to learn more
Excellent choice of examples
Gave us much to think about
Good use of humor
Helpful slides and charts
Just what we needed to hear
Made a hard subject simple
Much food for thought
~~~
New ideas for our work
Persuasive arguments
Practical advice we can use
Put your suggestions into practice
Spoke with warmth and conviction
Timely and relevant
Useful handout
Valuable new insights
Well organized and lively
Well researched
Wide knowledge of the field
Your personal stories
~~~
3. Conclude by thanking the speaker

A memorable evening
Again, many thanks
Gratefully yours
Hope to hear you again
Most grateful for your time
Our sincere thanks
Please accept our thanks
Thank you again
Thank you for coming
Thank you for sharing your knowledge
Thanks for a fine talk
Thanks once more
We appreciate your effort
We look forward to your next visit
We will not soon forget it
With our appreciation
With our gratitude
With thanks from all of us
You were a great success
Your talk was a gift
)T"),
    };
}
