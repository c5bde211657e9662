-- Listening and reading practice: libraries of categories, titles by CEFR level with their text,
-- analysis, subtitles and quizzes, translations per content language, and each learner's progress
-- and quiz results. The content is read through the procedures below only: a guest may open the
-- first title of the first category and nothing else, and every other title is refused with an
-- error whose text begins with "kilitli". The progress tables are readable by their owner and
-- written only through the procedures of 0271, never for a guest.

create table public.hoeren_kategorileri (
  id integer primary key,
  baslik text not null,
  sira integer not null unique
);

create table public.hoeren_basliklari (
  id integer primary key,
  kategori_id integer not null references public.hoeren_kategorileri (id) on delete cascade,
  sira integer not null,
  konu text not null,
  baslik text not null,
  cefr text not null check (cefr in ('A1', 'A2', 'B1', 'B2', 'C1', 'C2')),
  kelime_sayisi integer not null default 0 check (kelime_sayisi >= 0),
  duration double precision not null default 0 check (duration >= 0),
  ses_yolu text,
  metin text not null,
  temiz_metin text not null,
  altyazi jsonb not null default '[]' check (jsonb_typeof(altyazi) = 'array'),
  analiz jsonb not null default '[]' check (jsonb_typeof(analiz) = 'array'),
  quiz_lueckentext jsonb not null default '[]' check (jsonb_typeof(quiz_lueckentext) = 'array'),
  quiz_rf jsonb not null default '[]' check (jsonb_typeof(quiz_rf) = 'array'),
  quiz_mc jsonb not null default '[]' check (jsonb_typeof(quiz_mc) = 'array'),
  -- The title the learning path's listen-or-read task of its category uses.
  gorev boolean not null default false,
  unique (kategori_id, sira)
);
create index hoeren_basliklari_kategori on public.hoeren_basliklari (kategori_id, cefr, sira);

create table public.hoeren_cevirileri (
  baslik_id integer not null references public.hoeren_basliklari (id) on delete cascade,
  dil text not null check (dil in ('ar', 'en', 'pl', 'ro', 'ru', 'tr', 'uk')),
  ceviri text not null,
  primary key (baslik_id, dil)
);

create table public.lesen_kategorileri (
  id integer primary key,
  baslik text not null,
  sira integer not null unique
);

create table public.lesen_metinleri (
  id integer primary key,
  kategori_id integer not null references public.lesen_kategorileri (id) on delete cascade,
  sira integer not null,
  konu text not null,
  baslik text not null,
  cefr text not null check (cefr in ('A1', 'A2', 'B1', 'B2', 'C1', 'C2')),
  kelime_sayisi integer not null default 0 check (kelime_sayisi >= 0),
  metin text not null,
  analiz jsonb not null default '[]' check (jsonb_typeof(analiz) = 'array'),
  quiz_ja_nein jsonb not null default '[]' check (jsonb_typeof(quiz_ja_nein) = 'array'),
  quiz_mc jsonb not null default '[]' check (jsonb_typeof(quiz_mc) = 'array'),
  gorev boolean not null default false,
  unique (kategori_id, sira)
);
create index lesen_metinleri_kategori on public.lesen_metinleri (kategori_id, cefr, sira);

create table public.lesen_cevirileri (
  baslik_id integer not null references public.lesen_metinleri (id) on delete cascade,
  dil text not null check (dil in ('ar', 'en', 'pl', 'ro', 'ru', 'tr', 'uk')),
  ceviri text not null,
  primary key (baslik_id, dil)
);

-- One row per learner and title: the last and the furthest position, completion (kept once
-- reached) and the best quiz result.
create table public.user_hoeren_ilerleme (
  user_id uuid not null references auth.users (id) on delete cascade,
  baslik_id integer not null references public.hoeren_basliklari (id) on delete cascade,
  son_saniye double precision not null default 0,
  en_uzun_saniye double precision not null default 0,
  tamamlandi boolean not null default false,
  tamamlanma timestamptz,
  quiz_en_iyi integer,
  quiz_toplam integer,
  guncelleme timestamptz not null default now(),
  primary key (user_id, baslik_id)
);

-- Every saved quiz, for the averages and the last seven days.
create table public.user_hoeren_quiz (
  id bigint generated always as identity primary key,
  user_id uuid not null references auth.users (id) on delete cascade,
  baslik_id integer not null references public.hoeren_basliklari (id) on delete cascade,
  puan integer not null check (puan >= 0),
  toplam integer not null check (toplam > 0 and puan <= toplam),
  zaman timestamptz not null default now()
);
create index user_hoeren_quiz_kullanici on public.user_hoeren_quiz (user_id, zaman);

-- A text counts as read once its quiz has been saved.
create table public.user_lesen_ilerleme (
  user_id uuid not null references auth.users (id) on delete cascade,
  baslik_id integer not null references public.lesen_metinleri (id) on delete cascade,
  ilk_okuma timestamptz not null default now(),
  quiz_en_iyi integer,
  quiz_toplam integer,
  guncelleme timestamptz not null default now(),
  primary key (user_id, baslik_id)
);

create table public.user_lesen_quiz (
  id bigint generated always as identity primary key,
  user_id uuid not null references auth.users (id) on delete cascade,
  baslik_id integer not null references public.lesen_metinleri (id) on delete cascade,
  puan integer not null check (puan >= 0),
  toplam integer not null check (toplam > 0 and puan <= toplam),
  zaman timestamptz not null default now()
);
create index user_lesen_quiz_kullanici on public.user_lesen_quiz (user_id, zaman);

alter table public.hoeren_kategorileri enable row level security;
alter table public.hoeren_basliklari enable row level security;
alter table public.hoeren_cevirileri enable row level security;
alter table public.lesen_kategorileri enable row level security;
alter table public.lesen_metinleri enable row level security;
alter table public.lesen_cevirileri enable row level security;
alter table public.user_hoeren_ilerleme enable row level security;
alter table public.user_hoeren_quiz enable row level security;
alter table public.user_lesen_ilerleme enable row level security;
alter table public.user_lesen_quiz enable row level security;

revoke all on public.hoeren_kategorileri, public.hoeren_basliklari, public.hoeren_cevirileri,
  public.lesen_kategorileri, public.lesen_metinleri, public.lesen_cevirileri,
  public.user_hoeren_ilerleme, public.user_hoeren_quiz, public.user_lesen_ilerleme, public.user_lesen_quiz
  from public, anon, authenticated;

-- Categories are open to every session; titles and translations only through the procedures,
-- which keep the locked ones from guests.
create policy okuma on public.hoeren_kategorileri for select to authenticated using (true);
create policy okuma on public.lesen_kategorileri for select to authenticated using (true);
grant select on public.hoeren_kategorileri, public.lesen_kategorileri to authenticated;

create policy kendi_okuma on public.user_hoeren_ilerleme for select to authenticated
  using (user_id = (select auth.uid()));
create policy kendi_okuma on public.user_hoeren_quiz for select to authenticated
  using (user_id = (select auth.uid()));
create policy kendi_okuma on public.user_lesen_ilerleme for select to authenticated
  using (user_id = (select auth.uid()));
create policy kendi_okuma on public.user_lesen_quiz for select to authenticated
  using (user_id = (select auth.uid()));
grant select on public.user_hoeren_ilerleme, public.user_hoeren_quiz, public.user_lesen_ilerleme,
  public.user_lesen_quiz to authenticated;

-- Helpers -----------------------------------------------------------------------------------------

-- The one title a guest may open: the first of the category placed first. p_tur: 'hoeren' or 'lesen'.
create function ic.hoeren_lesen_misafir_basligi(p_tur text) returns integer
language sql stable security definer set search_path = pg_catalog, public as $$
  select case p_tur
    when 'hoeren' then (select b.id from hoeren_basliklari b join hoeren_kategorileri k on k.id = b.kategori_id
                         order by k.sira, b.sira, b.id limit 1)
    else (select m.id from lesen_metinleri m join lesen_kategorileri k on k.id = m.kategori_id
           order by k.sira, m.sira, m.id limit 1)
  end
$$;
revoke all on function ic.hoeren_lesen_misafir_basligi(text) from public, anon, authenticated;

-- Refuses a title the caller may not open: a missing one, and for a guest (or with the guest form
-- of a procedure, p_misafir_formu) every title but the open one.
create function ic.hoeren_lesen_erisim(p_tur text, p_baslik_id integer, p_misafir_formu boolean) returns void
language plpgsql stable security definer set search_path = pg_catalog, public as $$
begin
  if auth.uid() is null then
    raise exception 'not_authenticated: no user is signed in' using errcode = '42501';
  end if;
  if p_baslik_id is null
     or (p_tur = 'hoeren' and not exists (select 1 from hoeren_basliklari where id = p_baslik_id))
     or (p_tur = 'lesen' and not exists (select 1 from lesen_metinleri where id = p_baslik_id)) then
    raise exception 'not_found: no title %', coalesce(p_baslik_id::text, 'null') using errcode = 'P0002';
  end if;
  if (p_misafir_formu or ic.misafir_mi())
     and p_baslik_id is distinct from ic.hoeren_lesen_misafir_basligi(p_tur) then
    raise exception 'kilitli: title % is open to members only', p_baslik_id using errcode = '42501';
  end if;
end
$$;
revoke all on function ic.hoeren_lesen_erisim(text, integer, boolean) from public, anon, authenticated;

-- A content language: one of the eight, or none.
create function ic.hoeren_lesen_dil(p_dil text) returns text
language plpgsql immutable set search_path = pg_catalog as $$
begin
  if p_dil is not null and p_dil not in ('ar', 'de', 'en', 'pl', 'ro', 'ru', 'tr', 'uk') then
    raise exception 'invalid_language: %', p_dil using errcode = '22023';
  end if;
  return p_dil;
end
$$;
revoke all on function ic.hoeren_lesen_dil(text) from public, anon, authenticated;

create function ic.hoeren_lesen_seviye(p_seviye text) returns text
language plpgsql immutable set search_path = pg_catalog as $$
begin
  if p_seviye is not null and p_seviye not in ('A1', 'A2', 'B1', 'B2', 'C1', 'C2') then
    raise exception 'invalid_level: %', p_seviye using errcode = '22023';
  end if;
  return p_seviye;
end
$$;
revoke all on function ic.hoeren_lesen_seviye(text) from public, anon, authenticated;

-- Listening reads ---------------------------------------------------------------------------------

create function public.hoeren_kutuphane_getir() returns jsonb
language sql stable security definer set search_path = pg_catalog, public as $$
  select jsonb_build_object(
    'ozet', jsonb_build_object(
      'toplamIcerik', (select count(*) from hoeren_basliklari),
      'dinlenen', (select count(*) from user_hoeren_ilerleme u where u.user_id = auth.uid() and u.tamamlandi)),
    'kategoriler', coalesce((
      select jsonb_agg(jsonb_build_object(
               'id', k.id, 'baslik', k.baslik, 'sira', k.sira,
               'icerikSayisi', (select count(*) from hoeren_basliklari b where b.kategori_id = k.id),
               'dinlenen', (select count(*) from hoeren_basliklari b
                             join user_hoeren_ilerleme u on u.baslik_id = b.id and u.user_id = auth.uid()
                            where b.kategori_id = k.id and u.tamamlandi),
               'quizli', (select count(*) from hoeren_basliklari b
                           where b.kategori_id = k.id
                             and jsonb_array_length(b.quiz_lueckentext) + jsonb_array_length(b.quiz_rf)
                                 + jsonb_array_length(b.quiz_mc) > 0))
             order by k.sira, k.id)
        from hoeren_kategorileri k), '[]'::jsonb))
$$;

create function public.hoeren_liste_getir(p_kategori_id integer, p_seviye text default null) returns jsonb
language sql stable security definer set search_path = pg_catalog, public as $$
  select coalesce(jsonb_agg(jsonb_build_object(
           'baslik_id', b.id, 'konu', b.konu, 'baslik', b.baslik, 'cefr', b.cefr,
           'kelime_sayisi', b.kelime_sayisi, 'duration', b.duration,
           'sesli', coalesce(b.ses_yolu, '') <> '',
           'dinlendi', coalesce(u.tamamlandi, false),
           'quiz_en_iyi', u.quiz_en_iyi, 'quiz_toplam', u.quiz_toplam)
         order by b.sira, b.id), '[]'::jsonb)
    from hoeren_basliklari b
    left join user_hoeren_ilerleme u on u.baslik_id = b.id and u.user_id = auth.uid()
   where b.kategori_id = p_kategori_id
     and (ic.hoeren_lesen_seviye(p_seviye) is null or b.cefr = p_seviye)
$$;

create function ic.hoeren_icerik(p_baslik_id integer, p_dil text, p_misafir_formu boolean) returns jsonb
language plpgsql stable security definer set search_path = pg_catalog, public as $$
declare
  v_dil text := ic.hoeren_lesen_dil(p_dil);
  b hoeren_basliklari;
begin
  perform ic.hoeren_lesen_erisim('hoeren', p_baslik_id, p_misafir_formu);
  select * into b from hoeren_basliklari where id = p_baslik_id;
  return jsonb_build_object(
    'baslikId', b.id, 'baslik', b.baslik, 'konu', b.konu, 'cefr', b.cefr, 'kelimeSayisi', b.kelime_sayisi,
    'duration', b.duration, 'sesYolu', nullif(b.ses_yolu, ''), 'metin', b.metin, 'temizMetin', b.temiz_metin,
    'ceviri', (select c.ceviri from hoeren_cevirileri c where c.baslik_id = b.id and c.dil = v_dil),
    'altyazi', b.altyazi, 'analiz', b.analiz, 'quizLueckentext', b.quiz_lueckentext, 'quizRf', b.quiz_rf,
    'quizMc', b.quiz_mc);
end
$$;
revoke all on function ic.hoeren_icerik(integer, text, boolean) from public, anon, authenticated;

create function public.hoeren_icerik_getir(p_baslik_id integer, p_dil text default null) returns jsonb
language sql stable security definer set search_path = pg_catalog, public as $$
  select ic.hoeren_icerik(p_baslik_id, p_dil, false)
$$;

create function public.misafir_hoeren_icerik_getir(p_baslik_id integer, p_dil text default null) returns jsonb
language sql stable security definer set search_path = pg_catalog, public as $$
  select ic.hoeren_icerik(p_baslik_id, p_dil, true)
$$;

-- Reading reads -----------------------------------------------------------------------------------

create function public.lesen_kutuphane_getir() returns jsonb
language sql stable security definer set search_path = pg_catalog, public as $$
  select jsonb_build_object(
    'ozet', jsonb_build_object(
      'toplamMetin', (select count(*) from lesen_metinleri),
      'okunan', (select count(*) from user_lesen_ilerleme u where u.user_id = auth.uid())),
    'kategoriler', coalesce((
      select jsonb_agg(jsonb_build_object(
               'id', k.id, 'baslik', k.baslik, 'sira', k.sira,
               'metinSayisi', (select count(*) from lesen_metinleri m where m.kategori_id = k.id),
               'okunan', (select count(*) from lesen_metinleri m
                           join user_lesen_ilerleme u on u.baslik_id = m.id and u.user_id = auth.uid()
                          where m.kategori_id = k.id),
               'quizli', (select count(*) from lesen_metinleri m
                           where m.kategori_id = k.id
                             and jsonb_array_length(m.quiz_ja_nein) + jsonb_array_length(m.quiz_mc) > 0))
             order by k.sira, k.id)
        from lesen_kategorileri k), '[]'::jsonb))
$$;

create function public.lesen_liste_getir(p_kategori_id integer, p_seviye text default null) returns jsonb
language sql stable security definer set search_path = pg_catalog, public as $$
  select coalesce(jsonb_agg(jsonb_build_object(
           'baslik_id', m.id, 'konu', m.konu, 'baslik', m.baslik, 'cefr', m.cefr,
           'kelime_sayisi', m.kelime_sayisi, 'okundu', u.user_id is not null,
           'quiz_en_iyi', u.quiz_en_iyi, 'quiz_toplam', u.quiz_toplam)
         order by m.sira, m.id), '[]'::jsonb)
    from lesen_metinleri m
    left join user_lesen_ilerleme u on u.baslik_id = m.id and u.user_id = auth.uid()
   where m.kategori_id = p_kategori_id
     and (ic.hoeren_lesen_seviye(p_seviye) is null or m.cefr = p_seviye)
$$;

create function ic.lesen_metin(p_baslik_id integer, p_misafir_formu boolean) returns jsonb
language plpgsql stable security definer set search_path = pg_catalog, public as $$
declare
  m lesen_metinleri;
begin
  perform ic.hoeren_lesen_erisim('lesen', p_baslik_id, p_misafir_formu);
  select * into m from lesen_metinleri where id = p_baslik_id;
  return jsonb_build_object(
    'baslikId', m.id, 'baslik', m.baslik, 'konu', m.konu, 'cefr', m.cefr, 'kelimeSayisi', m.kelime_sayisi,
    'metin', m.metin, 'analiz', m.analiz, 'quizJaNein', m.quiz_ja_nein, 'quizMc', m.quiz_mc);
end
$$;
revoke all on function ic.lesen_metin(integer, boolean) from public, anon, authenticated;

create function public.lesen_metin_getir(p_baslik_id integer) returns jsonb
language sql stable security definer set search_path = pg_catalog, public as $$
  select ic.lesen_metin(p_baslik_id, false)
$$;

create function public.misafir_lesen_metin_getir(p_baslik_id integer) returns jsonb
language sql stable security definer set search_path = pg_catalog, public as $$
  select ic.lesen_metin(p_baslik_id, true)
$$;

-- The translation of a text; null when there is none in that language (German included).
create function public.lesen_ceviri_getir(p_baslik_id integer, p_dil text) returns text
language plpgsql stable security definer set search_path = pg_catalog, public as $$
declare
  v_dil text := ic.hoeren_lesen_dil(p_dil);
begin
  perform ic.hoeren_lesen_erisim('lesen', p_baslik_id, false);
  return (select c.ceviri from lesen_cevirileri c where c.baslik_id = p_baslik_id and c.dil = v_dil);
end
$$;

revoke all on function public.hoeren_kutuphane_getir(), public.hoeren_liste_getir(integer, text),
  public.hoeren_icerik_getir(integer, text), public.misafir_hoeren_icerik_getir(integer, text),
  public.lesen_kutuphane_getir(), public.lesen_liste_getir(integer, text), public.lesen_metin_getir(integer),
  public.misafir_lesen_metin_getir(integer), public.lesen_ceviri_getir(integer, text)
  from public, anon, authenticated;
grant execute on function public.hoeren_kutuphane_getir(), public.hoeren_liste_getir(integer, text),
  public.hoeren_icerik_getir(integer, text), public.misafir_hoeren_icerik_getir(integer, text),
  public.lesen_kutuphane_getir(), public.lesen_liste_getir(integer, text), public.lesen_metin_getir(integer),
  public.misafir_lesen_metin_getir(integer), public.lesen_ceviri_getir(integer, text)
  to authenticated;
