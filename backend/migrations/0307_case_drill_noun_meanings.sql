-- The case drills' nouns in the six other interface languages (Turkish and English came with the
-- nouns); German learners get a short German paraphrase, as the adjective drill's nouns do.
insert into public.mg_hal_isim_anlamlari (isim_id, dil, anlam)
select v.id, d.dil, d.anlam
from (values
  (1, 'كلب', 'Haustier, das bellt', 'pies', 'câine', 'собака', 'собака'),
  (2, 'امرأة', 'erwachsener weiblicher Mensch', 'kobieta', 'femeie', 'женщина', 'жінка'),
  (3, 'طفل', 'junger Mensch', 'dziecko', 'copil', 'ребёнок', 'дитина'),
  (4, 'رجل', 'erwachsener männlicher Mensch', 'mężczyzna', 'bărbat', 'мужчина', 'чоловік'),
  (5, 'كتاب', 'viele Seiten zum Lesen', 'książka', 'carte', 'книга', 'книга'),
  (6, 'مصباح', 'gibt Licht', 'lampa', 'lampă', 'лампа', 'лампа'),
  (7, 'طاولة', 'Möbel zum Essen und Arbeiten', 'stół', 'masă', 'стол', 'стіл'),
  (8, 'سيارة', 'Fahrzeug mit Motor', 'samochód', 'mașină', 'машина', 'автомобіль'),
  (9, 'معلّم', 'unterrichtet in der Schule', 'nauczyciel', 'profesor', 'учитель', 'вчитель'),
  (10, 'حقيبة', 'darin trägt man Sachen', 'torba', 'geantă', 'сумка', 'сумка'),
  (11, 'تفاحة', 'rundes Obst vom Baum', 'jabłko', 'măr', 'яблоко', 'яблуко'),
  (12, 'بيت', 'Gebäude zum Wohnen', 'dom', 'casă', 'дом', 'будинок'),
  (13, 'قطة', 'Haustier, das miaut', 'kot', 'pisică', 'кошка', 'кішка'),
  (14, 'كرسي', 'Möbel zum Sitzen', 'krzesło', 'scaun', 'стул', 'стілець'),
  (15, 'غرفة', 'Raum in einer Wohnung', 'pokój', 'cameră', 'комната', 'кімната'),
  (16, 'طالب جامعي', 'lernt an der Universität', 'student', 'student', 'студент', 'студент'),
  (17, 'مدرسة', 'dort lernen Kinder', 'szkoła', 'școală', 'школа', 'школа'),
  (18, 'صبي', 'männliches Kind', 'chłopiec', 'băiat', 'мальчик', 'хлопчик'),
  (19, 'صديق', 'ein Mensch, den man gern hat', 'przyjaciel', 'prieten', 'друг', 'друг'),
  (20, 'سيد', 'höfliches Wort für einen Mann', 'pan', 'domn', 'господин', 'пан'),
  (21, 'اسم', 'so heißt man', 'imię, nazwa', 'nume', 'имя', 'ім''я'),
  (22, 'إنسان', 'Frau, Mann oder Kind', 'człowiek', 'om', 'человек', 'людина'),
  (23, 'بحيرة', 'Wasser, rundherum Land', 'jezioro', 'lac', 'озеро', 'озеро'),
  (24, 'بحر', 'das Meer', 'morze', 'mare', 'море', 'море'),
  (25, 'صديقة', 'eine Frau, die man gern hat', 'przyjaciółka', 'prietenă', 'подруга', 'подруга'),
  (26, 'نافذة', 'Glas in der Wand', 'okno', 'fereastră', 'окно', 'вікно'),
  (27, 'مفتاح', 'öffnet die Tür', 'klucz', 'cheie', 'ключ', 'ключ'),
  (28, 'جار', 'wohnt nebenan', 'sąsiad', 'vecin', 'сосед', 'сусід'),
  (29, 'رسالة', 'Nachricht auf Papier', 'list', 'scrisoare', 'письмо', 'лист'),
  (30, 'هدية', 'bekommt man zum Geburtstag', 'prezent', 'cadou', 'подарок', 'подарунок'),
  (31, 'زميل', 'arbeitet mit einem zusammen', 'kolega z pracy', 'coleg', 'коллега', 'колега'),
  (32, 'مدينة', 'größer als ein Dorf', 'miasto', 'oraș', 'город', 'місто'),
  (33, 'فكرة', 'das, was man denkt', 'myśl', 'gând', 'мысль', 'думка'),
  (34, 'قلب', 'pumpt das Blut', 'serce', 'inimă', 'сердце', 'серце'),
  (35, 'مبنى', 'ein großes Haus, ein Bau', 'budynek', 'clădire', 'здание', 'будівля'),
  (36, 'خبرة', 'was man erlebt und gelernt hat', 'doświadczenie', 'experiență', 'опыт', 'досвід'),
  (37, 'زبون', 'kauft im Geschäft', 'klient', 'client', 'клиент', 'клієнт'),
  (38, 'متحف', 'dort sieht man Kunst und Geschichte', 'muzeum', 'muzeu', 'музей', 'музей'),
  (39, 'جريدة', 'bringt jeden Tag Nachrichten', 'gazeta', 'ziar', 'газета', 'газета')
) as v (id, ar, de, pl, ro, ru, uk)
cross join lateral (values ('ar', v.ar), ('de', v.de), ('pl', v.pl), ('ro', v.ro), ('ru', v.ru), ('uk', v.uk))
  as d (dil, anlam)
on conflict (isim_id, dil) do update set anlam = excluded.anlam;
